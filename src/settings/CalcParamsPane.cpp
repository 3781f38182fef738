/*
 * Builds a settings pane that mirrors the calculation parameters held by a SidePane. It has an
 * accuracy/speed slider from 0 to 10, a scaling check box with a 0 to 50 slider, a deep-search
 * check box and an improvement check box. Each user change to the first four runs PassOn, which
 * writes all four values to the twin in one call. Construction and the twin's ParametersChanged
 * signal run Follow, which reads the values back into the controls. The improvement box works
 * through the Improve callbacks instead. Without a twin, the controls show default CalcParameters
 * and changes stay local.
 */
#include "settings/CalcParamsPane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/panes/SidePane.h"

namespace mako68 {

namespace {

// A row of three captions: left, a stretched centred middle, and right, placed above or below a
// slider.
QHBoxLayout* ScaleLabels(const QString& left, const QString& middle, const QString& right,
                         QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(left, parent));
    auto* centre = new QLabel(middle, parent);
    centre->setAlignment(Qt::AlignCenter);
    row->addWidget(centre, 1);
    row->addWidget(new QLabel(right, parent));
    return row;
}

}  // namespace

CalcParamsPane::CalcParamsPane(SidePane* twin, Improve improve, QWidget* parent)
    : ConfigPane(4, QStringLiteral("可控参数选择"), parent),
      twin_(twin),
      improve_(std::move(improve)) {
    QVBoxLayout* body = Body();
    body->addLayout(ScaleLabels(QStringLiteral("低"), QStringLiteral("<-- 计算精度 -->"),
                                QStringLiteral("高"), this));
    slid_ = new QSlider(Qt::Horizontal, this);
    slid_->setObjectName(QStringLiteral("SLid"));
    slid_->setRange(0, 10);
    slid_->setPageStep(1);
    slid_->setTickPosition(QSlider::TicksBelow);
    slid_->setTickInterval(1);
    body->addWidget(slid_);
    body->addLayout(ScaleLabels(QStringLiteral("快"), QStringLiteral("<-- 计算速度 -->"),
                                QStringLiteral("慢"), this));
    body->addSpacing(8);

    auto* scaling = new QHBoxLayout;
    chkScaling_ = new QCheckBox(QStringLiteral("调控程度"), this);
    chkScaling_->setObjectName(QStringLiteral("ChkC(0)"));
    scaling->addWidget(chkScaling_);
    hbfb_ = new QSlider(Qt::Horizontal, this);
    hbfb_->setObjectName(QStringLiteral("HBfB"));
    hbfb_->setRange(0, 50);
    QSizePolicy policy = hbfb_->sizePolicy();
    // Hiding the slider keeps its space, so the check box beside it doesn't shift.
    policy.setRetainSizeWhenHidden(true);
    hbfb_->setSizePolicy(policy);
    scaling->addWidget(hbfb_, 1);
    body->addLayout(scaling);
    chkDeep_ = new QCheckBox(QStringLiteral("深度搜索(费时)"), this);
    chkDeep_->setObjectName(QStringLiteral("ChkC(1)"));
    body->addWidget(chkDeep_);
    improveBox_ = new QCheckBox(QStringLiteral("优化改进"), this);
    improveBox_->setObjectName(QStringLiteral("ChkImprove"));
    improveBox_->setToolTip(QStringLiteral("每次方案处理后再寻找用料更少的方案"));
    // Shown only when the main window provides a getter for the setting.
    improveBox_->setVisible(static_cast<bool>(improve_.on));
    body->addWidget(improveBox_);
    body->addStretch(1);

    connect(AddOkButton(QStringLiteral("ComQuitCS")), &QPushButton::clicked, this, &QWidget::hide);

    connect(slid_, &QSlider::valueChanged, this, &CalcParamsPane::PassOn);
    connect(hbfb_, &QSlider::valueChanged, this, [this](int value) {
        hbfb_->setToolTip(QString::number(value));
        PassOn();
    });
    connect(chkDeep_, &QCheckBox::clicked, this, &CalcParamsPane::PassOn);
    connect(chkScaling_, &QCheckBox::clicked, this, [this](bool on) {
        hbfb_->setVisible(on);
        PassOn();
    });
    connect(improveBox_, &QCheckBox::clicked, this, [this](bool on) {
        // Toggles only when the stored state differs from the clicked one. Follow then shows the
        // stored state, so a missing callback snaps the box back.
        if (improve_.on && improve_.toggle && improve_.on() != on) improve_.toggle();
        Follow();
    });
    if (twin_) connect(twin_, &SidePane::ParametersChanged, this, &CalcParamsPane::Follow);
    Follow();
}

void CalcParamsPane::Follow() {
    ShowParameters(slid_, chkDeep_, chkScaling_, hbfb_,
                   twin_ ? twin_->Parameters() : CalcParameters{});
    // Blocks the box's signals while it is set from the stored state.
    const QSignalBlocker blockImprove(improveBox_);
    improveBox_->setChecked(improve_.on && improve_.on());
}

void CalcParamsPane::PassOn() {
    // With no twin, changes affect only this pane's controls.
    if (!twin_) return;
    twin_->SetParameters(
        {slid_->value(), chkDeep_->isChecked(), chkScaling_->isChecked(), hbfb_->value()});
}

}  // namespace mako68
