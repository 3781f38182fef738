#include "periphery/frmHelp.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>

#include "periphery/WindowFrame.h"
#include "presentation/GradientPanel.h"

namespace mako68 {

namespace {

// 0.77 x 12000 by 0.76 x 9000 twips over all; the panel Phelp is the client area (8 pixels
// narrower, 0.925 of the height) and the browser sits 8 pixels inside it.
constexpr int kFormW = 800;
constexpr int kFormH = 600;
const QSize kClientSize(static_cast<int>(0.77 * kFormW) - 8,
                        static_cast<int>(0.925 * 0.76 * kFormH + 0.5));
constexpr int kInset = 8;

}  // namespace

frmHelp::frmHelp(const QString& helpPage, WinColor colorA, WinColor colorB, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("使用说明"));
    SetUpSmallWindow(this, kClientSize);

    phelp_ = AddBanding(this, QStringLiteral("Phelp"), colorA, colorB);

    whelp_ = new QTextBrowser(phelp_);
    whelp_->setObjectName(QStringLiteral("WHelp"));
    whelp_->setGeometry(kInset, kInset, phelp_->width() - 2 * kInset,
                        phelp_->height() - 2 * kInset);
    whelp_->setOpenLinks(true);
    // Pages of the guide open here; anything outside it goes to the desktop's browser.
    whelp_->setOpenExternalLinks(true);
    whelp_->setSource(QUrl::fromLocalFile(helpPage));
}

void frmHelp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) raise();
    QWidget::changeEvent(event);
}

}  // namespace mako68
