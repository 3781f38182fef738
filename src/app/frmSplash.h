#pragma once
// The splash window: full screen and borderless, it stays open behind the main window for the
// whole run as its background. A click on one of its three pictures, or the first press on the
// background, starts the main window; later presses on the background bring the main window back
// to the front. Closing the splash window ends the program.

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace mako68 {

class fMain;

// A picture that reports a click and keeps the press from reaching the background.
class SplashPicture : public QLabel {
    Q_OBJECT

public:
    explicit SplashPicture(const QString& name, QWidget* parent);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash();

    // The main window it starts; the splash window never owns it.
    void SetMainWindow(fMain* main) { main_ = main; }

    // Hides the three pictures, shows the main window and remembers that it has been started.
    void StartMain();
    bool MainStarted() const { return started_; }

    SplashPicture* Yh() const { return yh_; }
    SplashPicture* Gg() const { return gg_; }
    SplashPicture* ZJ() const { return zj_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }

    // Places the pictures and labels for a screen of this size.
    void LayOut(const QSize& screen);

    // Hides the labels that the main window, at `mainFrame` (screen coordinates), covers in part:
    // half a caption peeking out beside the window reads as a fault.
    void HideLabelsUnder(const QRect& mainFrame);

signals:
    void MainWindowStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowMain();

    QPointer<fMain> main_;
    SplashPicture* yh_ = nullptr;
    SplashPicture* gg_ = nullptr;
    SplashPicture* zj_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPixmap background_;
    bool started_ = false;
};

}  // namespace mako68
