#pragma once
// The print fonts pane PedP(2): four buttons, each with its text box (ZtBt title, ZtLm heading,
// ZtZw body, ZtSz numbers), and the font list ZtList that a button opens beside its box.
// Choosing a font sets the program-wide font at once; "确 定" (ZtExit) stores the four fonts.

#include <QStringList>
#include <array>
#include <functional>

#include "settings/ConfigPane.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace mako68 {

struct SysIni;

class PrintFontsPane : public ConfigPane {
    Q_OBJECT
public:
    // `families` gives the system's font families in the system's order.
    PrintFontsPane(SysIni& settings, std::function<QStringList()> families, QWidget* parent);

    // Fills the font list the first time; false when the system gave no font at all.
    bool MkZtList();
    // Shows the fonts in force in the four boxes.
    void ShowValues();
    // Opens the list for box 0..3 (title, heading, body, numbers).
    void ChooseFor(int box);

    QListWidget* ZtList() const { return ztList_; }
    QLineEdit* Box(int box) const { return boxes_[box]; }

signals:
    // "确 定" (ZtExit): store the four fonts.
    void SaveWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString& FontOf(int box);
    void ShowFont(int box, const QString& name);
    void TakeChoice(const QString& name);

    SysIni& settings_;
    std::function<QStringList()> families_;
    QStringList installed_;
    bool listMade_ = false;
    std::array<QPushButton*, 4> buttons_{};
    std::array<QLineEdit*, 4> boxes_{};
    QListWidget* ztList_ = nullptr;
    int target_ = -1;
};

}  // namespace mako68
