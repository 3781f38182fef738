/*
 * Shows a frameless start-up window with a background, three clickable pictures and two captions,
 * and brings up the main window on a click. The first click, on a picture or on the background,
 * hides the pictures, shows the main window and emits MainWindowStarted; later clicks on the
 * background only bring the main window forward again. The layout is recomputed from the window
 * size on every resize. Closing this window also closes the main window if it has not yet quit, so
 * the session is still written back.
 */
#include "app/frmSplash.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/SplashPictures.h"
#include "app/fMain.h"

namespace mako68 {

namespace {

// The pictures are scaled from their design size by (screen / design screen) x 0.9.
constexpr double kPictureScale = 0.9;

QLabel* MakeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font;
    font.setFamilies({QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(15);
    label->setFont(font);
    QPalette palette = label->palette();
    // The caption text takes the palette's highlighted-text colour.
    palette.setColor(QPalette::WindowText, label->palette().color(QPalette::HighlightedText));
    label->setPalette(palette);
    // Clicks pass through the caption to the window behind it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    return label;
}

}  // namespace

SplashPicture::SplashPicture(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void SplashPicture::mousePressEvent(QMouseEvent* event) {
    // The press is accepted so that it does not reach the splash window's own press handler.
    event->accept();
}

void SplashPicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click counts only for the left button released inside the picture, so dragging off cancels
    // it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmSplash"));
    yh_ = new SplashPicture(QStringLiteral("Yh"), this);
    gg_ = new SplashPicture(QStringLiteral("Gg"), this);
    zj_ = new SplashPicture(QStringLiteral("ZJ"), this);
    for (SplashPicture* picture : {yh_, gg_, zj_}) {
        connect(picture, &SplashPicture::Clicked, this, &frmSplash::StartMain);
    }
    label1_ = MakeCaption(QStringLiteral("适 宜"), this);
    label2_ = MakeCaption(QStringLiteral("运 行 环 境"), this);
}

void frmSplash::LayOut(const QSize& screen) {
    background_ = DrawBackground(screen);
    // Scales from the 800x600 design size, e.g. a 1600x1200 screen gives 2 * 0.9 = 1.8 on both
    // axes.
    const QSizeF scale(screen.width() / double(kFormWidth) * kPictureScale,
                       screen.height() / double(kFormHeight) * kPictureScale);
    const auto place = [&](SplashPicture* picture, const QPixmap& pixmap, double top) {
        picture->setPixmap(pixmap);
        picture->resize(pixmap.size());
        // Centred horizontally, with the top at the given fraction of the screen height.
        picture->move((screen.width() - pixmap.width()) / 2, qRound(screen.height() * top));
    };
    place(yh_, DrawYh(scale), 0.18);
    place(gg_, DrawGg(scale), 0.46);
    place(zj_, DrawZJ(scale), 0.82);
    label1_->move(qRound(screen.width() * 0.74), qRound(screen.height() * 0.612));
    label2_->move(qRound(screen.width() * 0.76), qRound(screen.height() * 0.724));
    update();
}

void frmSplash::StartMain() {
    yh_->hide();
    gg_->hide();
    zj_->hide();
    ShowMain();
    started_ = true;
    emit MainWindowStarted();
}

void frmSplash::ShowMain() {
    // When main_ is null, nothing is shown.
    if (main_.isNull()) return;
    main_->show();
    main_->raise();
    main_->activateWindow();
    HideLabelsUnder(main_->frameGeometry());
}

void frmSplash::HideLabelsUnder(const QRect& mainFrame) {
    for (QLabel* label : {label1_, label2_}) {
        const QRect onScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
        // Captions that the main window's frame would cover are hidden.
        if (onScreen.intersects(mainFrame)) label->hide();
    }
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn 1:1 when the background matches the window size, otherwise stretched to fill it.
    if (background_.size() == size()) {
        painter.drawPixmap(0, 0, background_);
    } else {
        painter.drawPixmap(rect(), background_);
    }
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (started_) {
        // After the start, a click on the background only brings the main window back to the
        // front.
        ShowMain();
    } else {
        StartMain();
    }
}

void frmSplash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut(size());
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Ending the program from here still writes the session back.
    if (!main_.isNull() && !main_->HasQuit()) main_->close();
    event->accept();
}

}  // namespace mako68
