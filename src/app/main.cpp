#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/Main.h"
#include "core/Version.h"

int main(int argc, char** argv) {
    // Answered before any window system is needed, so it works in a plain terminal.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("mako68 %s\n", mako68::kVersionText);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mako68"));
    QApplication::setApplicationVersion(QString::fromLatin1(mako68::kVersionText));
    QApplication::setDesktopFileName(QStringLiteral("org.mako68.Mako68"));
    return mako68::Main(app);
}
