/*
 * Builds the contact-page window. A panel filling the client area holds a text browser, which
 * loads the local page only when the file is readable. A single-shot timer started in the
 * constructor later calls CheckLoaded, which closes the window unless the page loaded. Closing by
 * any route stops the timer.
 */
#include "periphery/frmWebLx.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "periphery/WindowFrame.h"

namespace mako68 {

namespace {
// 11880 x 8490 twips over all, less the border and the caption.
constexpr QSize kClientSize(784, 532);
constexpr int kLoadWaitMs = 5000;
}  // namespace

frmWebLx::frmWebLx(const QString& page, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWebLx"));
    setWindowTitle(QStringLiteral("网站联系"));
    SetUpSmallWindow(this, kClientSize);

    phelp_ = new QWidget(this);
    phelp_->setObjectName(QStringLiteral("Phelp"));
    phelp_->setGeometry(rect());
    whelp_ = new QTextBrowser(phelp_);
    whelp_->setObjectName(QStringLiteral("WHelp"));
    whelp_->setGeometry(phelp_->rect());
    whelp_->setOpenExternalLinks(true);

    const QFileInfo file(page);
    if (file.isFile() && file.isReadable()) {
        whelp_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        // loaded_ is set only here. A missing, unreadable or empty page leaves it false, so the
        // timer closes the window.
        loaded_ = !whelp_->document()->isEmpty();
    }

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setSingleShot(true);
    timer1_.setInterval(kLoadWaitMs);
    connect(&timer1_, &QTimer::timeout, this, &frmWebLx::CheckLoaded);
    timer1_.start();
}

void frmWebLx::CheckLoaded() {
    // Stopping the timer is harmless for a single-shot timer.
    timer1_.stop();
    if (!loaded_) close();
}

void frmWebLx::closeEvent(QCloseEvent* event) {
    timer1_.stop();
    event->accept();
}

}  // namespace mako68
