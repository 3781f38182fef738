/*
 * Binds three controls directly to the settings fields AbsCoords, LineWidth and TableBorders
 * through signal handlers, so each user change takes effect at once. ShowValues loads the fields
 * back into the controls with signals blocked, so loading writes nothing. The OK button only
 * re-emits SaveWanted.
 */
#include "settings/PrintFormatPane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/storage/SettingsStore.h"

namespace mako68 {

namespace {
// The scroll bar's range for the table line width.
constexpr int kThinnest = 1;
constexpr int kThickest = 16;
}  // namespace

PrintFormatPane::PrintFormatPane(SysIni& settings, QWidget* parent)
    : ConfigPane(1, QStringLiteral("打印格式设置"), parent), settings_(settings) {
    QVBoxLayout* body = Body();
    body->addWidget(new QLabel(QStringLiteral("尺寸标注方式："), this));
    auto* coords = new QHBoxLayout;
    coords->setContentsMargins(16, 0, 0, 0);
    zdzb_ = new QRadioButton(QStringLiteral("绝对坐标"), this);
    zdzb_->setObjectName(QStringLiteral("ZDZB"));
    xdzb_ = new QRadioButton(QStringLiteral("相对坐标"), this);
    xdzb_->setObjectName(QStringLiteral("XDZB"));
    coords->addWidget(zdzb_);
    coords->addWidget(xdzb_);
    coords->addStretch(1);
    body->addLayout(coords);
    body->addSpacing(6);

    body->addWidget(new QLabel(QStringLiteral("表格线条粗细："), this));
    auto* width = new QHBoxLayout;
    width->setContentsMargins(16, 0, 0, 0);
    xtcx_ = new QScrollBar(Qt::Horizontal, this);
    xtcx_->setObjectName(QStringLiteral("XTCX"));
    xtcx_->setRange(kThinnest, kThickest);
    xtcx_->setSingleStep(1);
    // A click in the bar's trough moves the width by two.
    xtcx_->setPageStep(2);
    labXtcx_ = new QLabel(this);
    labXtcx_->setObjectName(QStringLiteral("LabXtcx"));
    labXtcx_->setMinimumWidth(24);
    labXtcx_->setAlignment(Qt::AlignCenter);
    labXtcx_->setFrameShape(QFrame::StyledPanel);
    width->addWidget(xtcx_, 1);
    width->addWidget(labXtcx_);
    body->addLayout(width);
    body->addSpacing(6);

    bkYesNo_ = new QCheckBox(QStringLiteral("打印表格时加边框线"), this);
    bkYesNo_->setObjectName(QStringLiteral("BkYesNo"));
    body->addWidget(bkYesNo_);
    body->addStretch(1);

    connect(AddOkButton(QStringLiteral("PsetExit")), &QPushButton::clicked, this,
            &PrintFormatPane::SaveWanted);
    AddCloseImage(QStringLiteral("ImgQuit"));

    // Only ZDZB needs a handler: the two radio buttons share a parent and are auto-exclusive, so
    // checking XDZB unchecks ZDZB and its toggled(false) sets AbsCoords false.
    connect(zdzb_, &QRadioButton::toggled, this, [this](bool on) { settings_.AbsCoords = on; });
    connect(xtcx_, &QScrollBar::valueChanged, this, [this](int value) {
        labXtcx_->setText(QString::number(value));
        settings_.LineWidth = value;
    });
    connect(bkYesNo_, &QCheckBox::toggled, this, [this](bool on) { settings_.TableBorders = on; });
}

void PrintFormatPane::ShowValues() {
    // Blocking keeps the handlers from writing a clamped width or unchanged values back; the
    // blockers release at the end of the method.
    const QSignalBlocker blockAbs(zdzb_);
    const QSignalBlocker blockWidth(xtcx_);
    const QSignalBlocker blockBorders(bkYesNo_);
    zdzb_->setChecked(settings_.AbsCoords);
    xdzb_->setChecked(!settings_.AbsCoords);
    // A stored width outside the bar's range shows at the nearest end but stays as stored
    // until the bar is moved.
    xtcx_->setValue(std::clamp(settings_.LineWidth, kThinnest, kThickest));
    // Read back from the bar, so it shows the clamped value: a stored 20 shows 16.
    labXtcx_->setText(QString::number(xtcx_->value()));
    bkYesNo_->setChecked(settings_.TableBorders);
}

}  // namespace mako68
