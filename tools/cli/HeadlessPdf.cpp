/*
 * Writes printed documents to a PDF from a command-line process and supplies the clock for their
 * date stamps. WriteHeadlessPdf silences non-fatal Qt messages and picks the offscreen platform.
 * It then builds a short-lived QGuiApplication, which must exist before the PDF writer runs the
 * painting callback.
 */
#include "HeadlessPdf.h"

#include <QGuiApplication>
#include <cstdio>

#include "printing/PdfOutput.h"

QDateTime PrintClock() {
    bool ok = false;
    // toLongLong leaves ok false when the variable is unset or not a whole number; then the
    // current local time is used. SOURCE_DATE_EPOCH=0 gives the start of the epoch in UTC.
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    return ok ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC) : QDateTime::currentDateTime();
}

bool WriteHeadlessPdf(const QString& path, const QString& title,
                      const std::function<void(mako68::PrintSurface&)>& document, QString* error) {
    // The library's chatter about the session stays off the one line a failure prints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug, warning and critical messages are dropped; only a fatal message still reaches
        // standard error.
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The platform is chosen when QGuiApplication is built, so this has to come first; a platform
    // the user already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "mako68-cli";
    char* argv[] = {name, nullptr};
    // QGuiApplication keeps references to argc and argv, so they are locals that live as long as
    // app, up to the return.
    QGuiApplication app(argc, argv);
    return mako68::WritePdf(path, title, document, error);
}
