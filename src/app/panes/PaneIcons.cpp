#include "app/panes/PaneIcons.h"

#include <QFile>

// The resource lives in a static library: it must be registered by hand.
static void InitPaneResources() {
    Q_INIT_RESOURCE(icons);
}

namespace mako68 {

namespace {

QString PicturePath(const QString& name) {
    static const bool registered = [] {
        InitPaneResources();
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

}  // namespace

QIcon PaneIcon(const QString& name) {
    const QString path = PicturePath(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap PanePicture(const QString& name, int size) {
    return PaneIcon(name).pixmap(QSize(size, size));
}

}  // namespace mako68
