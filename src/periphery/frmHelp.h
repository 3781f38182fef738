#pragma once
// The help viewer: the program's user guide (help/HelpSysm.htm) in a browser WHelp inside the
// framed panel Phelp. Raised whenever it is activated.

#include <QWidget>

#include "platform/widgets/WinColor.h"

class QTextBrowser;

namespace mako68 {

class GradientPanel;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    frmHelp(const QString& helpPage, WinColor colorA, WinColor colorB, QWidget* parent = nullptr);

    QTextBrowser* WHelp() const { return whelp_; }
    GradientPanel* Phelp() const { return phelp_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    GradientPanel* phelp_ = nullptr;
    QTextBrowser* whelp_ = nullptr;
};

}  // namespace mako68
