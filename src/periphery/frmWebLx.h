#pragma once
// The web page viewer: the maker's contact page in a browser. This program runs without a
// network, so the page is the local help/Contact.htm. Five seconds after opening, a page that
// has not loaded closes the window, so no empty window is left behind; nothing here blocks.

#include <QTimer>
#include <QWidget>

class QTextBrowser;

namespace mako68 {

class frmWebLx : public QWidget {
    Q_OBJECT
public:
    explicit frmWebLx(const QString& page, QWidget* parent = nullptr);

    // Whether the page has loaded (the browser's ready state).
    bool Loaded() const { return loaded_; }
    QTextBrowser* WHelp() const { return whelp_; }
    QTimer& Timer1() { return timer1_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CheckLoaded();

    QWidget* phelp_ = nullptr;
    QTextBrowser* whelp_ = nullptr;
    QTimer timer1_;
    bool loaded_ = false;
};

}  // namespace mako68
