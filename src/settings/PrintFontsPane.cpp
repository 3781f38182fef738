/*
 * Edits the four print fonts through four buttons, each paired with a read-only box, and one
 * shared hidden font list. ChooseFor places the list beside a box and records it in target_; a
 * click or activation on the list goes to TakeChoice, which writes the name into the box and into
 * the settings field FontOf returns, then hides the list. Focusing a box opens the list too,
 * through the event filter. MkZtList fills the list lazily from the families callback; until it
 * has families, ShowFont sets only the plain text.
 */
#include "settings/PrintFontsPane.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/storage/SettingsStore.h"
#include "printing/PrintFont.h"
#include "settings/core/PrintFonts.h"
#include "settings/core/SettingsTexts.h"

namespace mako68 {

namespace {

// Pairs a button caption with its box's object name; the array order is the box index used by
// FontOf.
struct FontBox {
    const char16_t* button;
    const char16_t* box;
};
constexpr FontBox kBoxes[] = {
    {u"标题字体", u"ZtBt"},
    {u"栏目字体", u"ZtLm"},
    {u"正文字体", u"ZtZw"},
    {u"数字字体", u"ZtSz"},
};

}  // namespace

PrintFontsPane::PrintFontsPane(SysIni& settings, std::function<QStringList()> families,
                               QWidget* parent)
    : ConfigPane(2, QStringLiteral("打印字体设置"), parent),
      settings_(settings),
      families_(std::move(families)) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(QString::fromUtf16(kBoxes[i].button), this);
        // The button's object name is the box's name plus "Button", e.g. ZtBt gives ZtBtButton.
        buttons_[i]->setObjectName(QString::fromUtf16(kBoxes[i].box) + QStringLiteral("Button"));
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QString::fromUtf16(kBoxes[i].box));
        // Never typed into; the event filter turns focus on it into opening the list.
        boxes_[i]->setReadOnly(true);
        boxes_[i]->installEventFilter(this);
        grid->addWidget(buttons_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
        // `i` is captured by value so each button opens its own box.
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { ChooseFor(i); });
    }
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);
    Body()->addStretch(1);

    ztList_ = new QListWidget(this);
    ztList_->setObjectName(QStringLiteral("ZtList"));
    ztList_->hide();
    // Both a click and an activation (for example Enter) take the choice.
    connect(ztList_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { TakeChoice(item->text()); });
    connect(ztList_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { TakeChoice(item->text()); });

    connect(AddOkButton(QStringLiteral("ZtExit")), &QPushButton::clicked, this, [this] {
        // Makes the stored fonts exactly what the four boxes show before saving.
        for (int i = 0; i < 4; ++i) FontOf(i) = boxes_[i]->text();
        emit SaveWanted();
    });
}

// Index 3 and any other value fall to DigitFont, so an out-of-range index still yields a field.
QString& PrintFontsPane::FontOf(int box) {
    switch (box) {
        case 0:
            return settings_.TitleFont;
        case 1:
            return settings_.HeadFont;
        case 2:
            return settings_.BodyFont;
        default:
            return settings_.DigitFont;
    }
}

// Once filled it returns true without calling the callback again; an empty result leaves listMade_
// false, so the next call tries again.
bool PrintFontsPane::MkZtList() {
    if (listMade_) return true;
    installed_ = families_ ? families_() : QStringList();
    if (installed_.isEmpty()) return false;
    listMade_ = true;
    // The list shows the filtered names, while installed_ keeps every family for matching in
    // ShowFont.
    ztList_->addItems(PrintFontNames(installed_));
    // Shows the boxes again so they now get their faces and missing-font marks.
    ShowValues();
    return true;
}

void PrintFontsPane::ShowValues() {
    for (int i = 0; i < 4; ++i) ShowFont(i, FontOf(i));
}

void PrintFontsPane::ShowFont(int box, const QString& name) {
    QLineEdit* edit = boxes_[box];
    edit->setText(name);
    edit->setCursorPosition(0);
    // With no families known, the font, tooltip and colour set earlier are left as they were.
    if (installed_.isEmpty()) return;
    // The name is shown in the face the printout will use: its own, or for a face that is gone
    // the CJK face printing puts in its place, and the box says so.
    QFont font = PrintFont(name, edit->font().pointSizeF());
    edit->setFont(font);
    // Matched ignoring letter case; for a missing name the tooltip names the first installed
    // family of the print font, or a generic text if none is.
    const bool missing = FirstInstalled({name}, installed_).isEmpty();
    edit->setToolTip(missing ? MissingFontText(FirstInstalled(font.families(), installed_))
                             : QString());
    edit->setStyleSheet(missing ? QStringLiteral("color: #a00000;") : QString());
}

void PrintFontsPane::ChooseFor(int box) {
    // Without fonts the list is not opened and target_ is unchanged.
    if (!MkZtList()) return;
    target_ = box;
    QLineEdit* edit = boxes_[box];
    // Beside the box, from its height down, kept inside the pane.
    const int left = edit->geometry().left();
    // At most 150 high; top is pulled up to end 6 above the pane's bottom. E.g. pane 120 high:
    // height 108, top at most 6.
    const int height = std::min(150, this->height() - 12);
    const int top = std::min(edit->geometry().top(), this->height() - height - 6);
    ztList_->setGeometry(left, std::max(top, 0), width() - left - 10, height);
    // MatchFixedString compares whole text ignoring case; a name not in the list leaves no current
    // item.
    const QList<QListWidgetItem*> found = ztList_->findItems(edit->text(), Qt::MatchFixedString);
    ztList_->setCurrentItem(found.isEmpty() ? nullptr : found.front());
    if (!found.isEmpty()) ztList_->scrollToItem(found.front(), QAbstractItemView::PositionAtCenter);
    ztList_->show();
    ztList_->raise();
    ztList_->setFocus();
}

void PrintFontsPane::TakeChoice(const QString& name) {
    // target_ stays -1 until ChooseFor first runs.
    if (target_ < 0) return;
    ShowFont(target_, name);
    FontOf(target_) = name;
    // Focus goes back to the button: a box taking it would open the list again.
    buttons_[target_]->setFocus();
    ztList_->hide();
}

bool PrintFontsPane::eventFilter(QObject* watched, QEvent* event) {
    // A box is never typed into: focusing it opens the list, as its button does.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 4; ++i) {
            // Skipped when the list is already open for this box, so focus coming back to it does
            // not reopen and reposition the list.
            if (watched == boxes_[i] && !(ztList_->isVisible() && target_ == i)) {
                ChooseFor(i);
                break;
            }
        }
    }
    // The event is passed on, never consumed here.
    return ConfigPane::eventFilter(watched, event);
}

}  // namespace mako68
