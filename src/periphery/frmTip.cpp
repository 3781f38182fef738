/*
 * Builds the tip window and drives its TipList: a white panel holds a heading and the tip text,
 * beside a column with 确定 and 下一个. The constructor loads the tips file, which also chooses a first
 * tip, and then shows it. 下一个 chooses again and shows the new choice, which may be the same tip.
 * 确定 and Escape close the window.
 */
#include "periphery/frmTip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/panes/PaneIcons.h"
#include "periphery/WindowFrame.h"
#include "presentation/GradientPanel.h"

namespace mako68 {

namespace {
// 5985 x 3495 twips over all, less the border and the caption.
constexpr QSize kClientSize(390, 199);
}  // namespace

frmTip::frmTip(const QString& tipsFile, WinColor colorA, WinColor colorB, TipList::Random random,
               QWidget* parent)
    : QWidget(parent), tips_(std::move(random)) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("日积月累"));
    // The size is fixed first, since AddBanding takes the window's rectangle.
    SetUpSmallWindow(this, kClientSize);

    GradientPanel* banding = AddBanding(this, QStringLiteral("Banding"), colorA, colorB);

    auto* outer = new QHBoxLayout(banding);
    outer->setContentsMargins(18, 16, 18, 16);
    outer->setSpacing(12);

    auto* picjj = new QWidget(banding);
    picjj->setObjectName(QStringLiteral("Picjj"));
    // A plain QWidget paints its palette's Window colour only with autoFillBackground set, so this
    // makes the panel white.
    picjj->setAutoFillBackground(true);
    QPalette white = picjj->palette();
    white.setColor(QPalette::Window, Qt::white);
    picjj->setPalette(white);
    auto* inner = new QVBoxLayout(picjj);
    inner->setContentsMargins(12, 10, 12, 10);
    auto* heading = new QHBoxLayout;
    auto* bulb = new QLabel(picjj);
    bulb->setPixmap(PanePicture(QStringLiteral("help"), 28));
    heading->addWidget(bulb);
    auto* label1 = new QLabel(QStringLiteral("您知道吗？"), picjj);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = label1->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 2);
    label1->setFont(bold);
    heading->addWidget(label1, 1);
    inner->addLayout(heading);
    lblTipText_ = new QLabel(picjj);
    lblTipText_->setObjectName(QStringLiteral("lblTipText"));
    lblTipText_->setWordWrap(true);
    lblTipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch 1 and top alignment let the tip fill the panel's remaining height from the top.
    inner->addWidget(lblTipText_, 1);
    outer->addWidget(picjj, 1);

    auto* buttons = new QVBoxLayout;
    cmdOK_ = new QPushButton(QStringLiteral("确定"), banding);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdNextTip_ = new QPushButton(QStringLiteral("下一个(&N)"), banding);
    cmdNextTip_->setObjectName(QStringLiteral("cmdNextTip"));
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdNextTip_);
    // The stretch keeps both buttons at the top of their column.
    buttons->addStretch(1);
    // Kept as designed: hidden and without effect.
    auto* startup = new QCheckBox(QStringLiteral("启动时显示(&S)"), banding);
    startup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    startup->hide();
    outer->addLayout(buttons);

    connect(cmdNextTip_, &QPushButton::clicked, this, &frmTip::NextTip);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    // "确定" is the cancel button too.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // The result is ignored: a missing file leaves no tips and the label empty.
    tips_.LoadTips(tipsFile);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    // Without tips the label is left as it is, so 下一个 changes nothing.
    if (tips_.Tips().isEmpty()) return;
    lblTipText_->setText(tips_.CurrentTip());
}

void frmTip::NextTip() {
    tips_.ChooseTip();
    DisplayCurrentTip();
}

QString frmTip::TipText() const {
    return lblTipText_->text();
}

}  // namespace mako68
