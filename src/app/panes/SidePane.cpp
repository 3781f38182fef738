/*
 * Builds the side pane: a strip of three clickable cells on top and, below it, two panels that
 * share one rectangle. One panel is a help browser; the other holds the calculation controls and a
 * grid of menu pictures. The help browser is created after the parameter panel, so when shown it
 * lies over it. ToggleHelp switches the browser on or off and swaps the strip's picture and
 * caption to match. Every picture and clickable caption forwards its command name to
 * ControlClicked. User changes to the calculation controls emit ParametersChanged, while
 * ShowParameters writes values with signals blocked.
 */
#include "app/panes/SidePane.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/panes/ClickablePicture.h"
#include "app/panes/PaneIcons.h"

namespace mako68 {

namespace {

// Pixel layout: the strip starts at (10, 8) and is 66 high. The lower panels start kGap below the
// strip and end kBottomGap above the bottom of the pane.
constexpr int kStripLeft = 10;
constexpr int kStripTop = 8;
constexpr int kStripHeight = 66;
constexpr int kGap = 8;
constexpr int kBottomGap = 9;

QLabel* SmallLabel(const QString& text, QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

SidePane::SidePane(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PhelpS"));
    setBoxGradient(true);
    BuildStrip();
    BuildParameters();
    // Created after BuildParameters so it is the upper sibling and covers the parameter panel when
    // visible.
    help_ = new QTextBrowser(this);
    help_->setObjectName(QStringLiteral("GfHelp"));
    help_->setOpenExternalLinks(false);
    // Needs label3_ and both ImgT2 pictures, so it runs after BuildStrip. The pane starts with the
    // help hidden and only the book picture shown.
    ShowMenuState();
}

ClickablePicture* SidePane::AddPicture(QWidget* parent, const QString& name, const QString& command,
                                       const QString& icon, int size, const QString& tooltip) {
    auto* picture = new ClickablePicture(name, command, parent);
    picture->setPixmap(PanePicture(icon, size));
    // A few pixels larger than the picture: size 32 gives a 38 x 36 control.
    picture->setFixedSize(size + 6, size + 4);
    picture->setToolTip(tooltip);
    // Every picture reports through the pane's ControlClicked with its command name, not its
    // object name.
    connect(picture, &ClickablePicture::Clicked, this, &SidePane::ControlClicked);
    return picture;
}

ClickablePicture* SidePane::AddCaption(QWidget* parent, const QString& name, const QString& command,
                                       const QString& text) {
    auto* caption = new ClickablePicture(name, command, parent);
    caption->setText(text);
    connect(caption, &ClickablePicture::Clicked, this, &SidePane::ControlClicked);
    return caption;
}

void SidePane::BuildStrip() {
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("PtopM"));
    strip_->setAutoFillBackground(true);
    QPalette palette = strip_->palette();
    palette.setColor(QPalette::Window, QColor(0xF4, 0xF8, 0xFC));
    strip_->setPalette(palette);
    auto* layout = new QHBoxLayout(strip_);
    layout->setContentsMargins(6, 4, 6, 2);
    // Adds one column to the strip: the pictures centred between two stretches, with the caption
    // under them. picture2 may be null.
    const auto cell = [&](QWidget* picture, QWidget* picture2, QLabel* caption) {
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        auto* pictures = new QHBoxLayout;
        pictures->addStretch();
        pictures->addWidget(picture);
        if (picture2) pictures->addWidget(picture2);
        pictures->addStretch();
        column->addLayout(pictures);
        caption->setAlignment(Qt::AlignCenter);
        column->addWidget(caption);
        layout->addLayout(column);
    };
    const QString calcTip = QStringLiteral("按这里进行下料方案的计算处理");
    const QString toggleTip = QStringLiteral("按这里进行“帮助”与“菜单”的显示方式切换");
    const QString exitTip = QStringLiteral("退出程序");
    // The caption has its own command name, Label1, which CommandOf maps to Calculate just like
    // ImgT1.
    auto* label1 = AddCaption(strip_, QStringLiteral("Label1"), QStringLiteral("Label1"),
                              QStringLiteral("方案"));
    label1->setToolTip(calcTip);
    cell(AddPicture(strip_, QStringLiteral("ImgT1"), QStringLiteral("ImgT1"),
                    QStringLiteral("calc"), 32, calcTip),
         nullptr, label1);
    // Two pictures share the command ImgT2. ToggleHelp keeps exactly one of them visible, and the
    // layout centres whichever one shows.
    imgT2Help_ = AddPicture(strip_, QStringLiteral("ImgT2(0)"), QStringLiteral("ImgT2"),
                            QStringLiteral("book"), 32, toggleTip);
    imgT2Menu_ = AddPicture(strip_, QStringLiteral("ImgT2(1)"), QStringLiteral("ImgT2"),
                            QStringLiteral("menu"), 32, toggleTip);
    label3_ = AddCaption(strip_, QStringLiteral("Label3"), QStringLiteral("Label3"),
                         QStringLiteral("帮助"));
    label3_->setToolTip(toggleTip);
    cell(imgT2Help_, imgT2Menu_, label3_);
    auto* label4 = AddCaption(strip_, QStringLiteral("Label4"), QStringLiteral("Label4"),
                              QStringLiteral("退出"));
    label4->setToolTip(exitTip);
    cell(AddPicture(strip_, QStringLiteral("ImgT3"), QStringLiteral("ImgT3"),
                    QStringLiteral("exit"), 32, exitTip),
         nullptr, label4);
}

void SidePane::BuildParameters() {
    parameters_ = new QWidget(this);
    parameters_->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QVBoxLayout(parameters_);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* above = new QHBoxLayout;
    above->addWidget(SmallLabel(QStringLiteral("低"), parameters_, Qt::AlignLeft));
    above->addWidget(SmallLabel(QStringLiteral("<-- 计算精度 -->"), parameters_, Qt::AlignCenter),
                     1);
    above->addWidget(SmallLabel(QStringLiteral("高"), parameters_, Qt::AlignRight));
    layout->addLayout(above);

    slid_ = new QSlider(Qt::Horizontal, parameters_);
    slid_->setObjectName(QStringLiteral("SLid"));
    // Level runs from 0 to 10 and starts at 5. A click in the groove moves it by one step.
    slid_->setRange(0, 10);
    slid_->setPageStep(1);
    slid_->setValue(5);
    slid_->setTickPosition(QSlider::TicksBelow);
    slid_->setTickInterval(1);
    layout->addWidget(slid_);

    auto* below = new QHBoxLayout;
    below->addWidget(SmallLabel(QStringLiteral("快"), parameters_, Qt::AlignLeft));
    below->addWidget(SmallLabel(QStringLiteral("<-- 计算速度 -->"), parameters_, Qt::AlignCenter),
                     1);
    below->addWidget(SmallLabel(QStringLiteral("慢"), parameters_, Qt::AlignRight));
    layout->addLayout(below);
    layout->addSpacing(6);

    chkDeep_ = new QCheckBox(QStringLiteral("深度搜索(很费时间)"), parameters_);
    chkDeep_->setObjectName(QStringLiteral("ChkC(1)"));
    layout->addWidget(chkDeep_);
    auto* scaling = new QHBoxLayout;
    chkScaling_ = new QCheckBox(QStringLiteral("调控程度"), parameters_);
    chkScaling_->setObjectName(QStringLiteral("ChkC(0)"));
    scaling->addWidget(chkScaling_);
    hbfb_ = new QSlider(Qt::Horizontal, parameters_);
    hbfb_->setObjectName(QStringLiteral("HBfB"));
    // Runs from 0 to 50 and starts at 10. The slider has no label, so its tooltip carries the
    // current value.
    hbfb_->setRange(0, 50);
    hbfb_->setValue(10);
    hbfb_->setToolTip(QString::number(hbfb_->value()));
    // Hidden until ticked, yet keeping its place so nothing jumps.
    QSizePolicy policy = hbfb_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    hbfb_->setSizePolicy(policy);
    hbfb_->hide();
    scaling->addWidget(hbfb_, 1);
    layout->addLayout(scaling);
    layout->addSpacing(10);

    auto* menu = new QGridLayout;
    menu->setHorizontalSpacing(2);
    menu->setVerticalSpacing(2);
    struct MenuIcon {
        const char16_t* picture;
        const char16_t* caption;
        const char16_t* text;
        const char16_t* icon;
        const char16_t* tooltip;
        bool captionClicks;
    };
    static constexpr MenuIcon kMenu[] = {
        {u"ImgCpSjk", u"LabCpSjK", u"产品数据库", u"product", u"", true},
        {u"ImgPrnFor", u"LabDyCsSz", u"打印参数设置", u"printer", u"", true},
        {u"ImgFaQdV", u"LabFaQd", u"方案清单", u"planlist", u"", true},
        {u"ImgFaTz", u"LabFaTz", u"方案调整", u"adjust", u"", true},
        {u"ImgSySmW", u"LabSySm", u"使用说明", u"manual", u"", true},
        {u"ImgCxGx", u"LabSjK", u"网站联系", u"web", u"程序网上更新", false},
    };
    int index = 0;
    for (const MenuIcon& item : kMenu) {
        const QString pictureName = QString::fromUtf16(item.picture);
        const QString captionName = QString::fromUtf16(item.caption);
        auto* picture =
            AddPicture(parameters_, pictureName, pictureName, QString::fromUtf16(item.icon), 36,
                       QString::fromUtf16(item.tooltip));
        QLabel* caption = nullptr;
        if (item.captionClicks) {
            caption =
                AddCaption(parameters_, captionName, captionName, QString::fromUtf16(item.text));
        } else {
            // The contact label only names the picture above it.
            caption = new QLabel(QString::fromUtf16(item.text), parameters_);
            caption->setObjectName(captionName);
        }
        caption->setAlignment(Qt::AlignCenter);
        // Two grid rows for each line of three items. Index 4 goes to row 2, column 1, with its
        // caption in row 3. The six items fill rows 0 to 3.
        const int row = (index / 3) * 2;
        const int column = index % 3;
        menu->addWidget(picture, row, column, Qt::AlignCenter);
        menu->addWidget(caption, row + 1, column, Qt::AlignCenter);
        ++index;
    }
    layout->addLayout(menu);
    layout->addStretch(1);

    // The sliders report every value change. The check boxes use clicked, which fires on user
    // action but not on setChecked. toggled drives the scaling slider's visibility in both cases
    // unless signals are blocked.
    connect(slid_, &QSlider::valueChanged, this, &SidePane::ParametersChanged);
    connect(chkDeep_, &QCheckBox::clicked, this, &SidePane::ParametersChanged);
    connect(chkScaling_, &QCheckBox::toggled, hbfb_, &QSlider::setVisible);
    connect(chkScaling_, &QCheckBox::clicked, this, &SidePane::ParametersChanged);
    connect(hbfb_, &QSlider::valueChanged, this, [this](int value) {
        hbfb_->setToolTip(QString::number(value));
        emit ParametersChanged();
    });
}

void SidePane::LayOut(const QSize& size) {
    resize(size);
    // 18 px narrower than the pane: the 10 px left margin plus 8 px on the right.
    const int width = size.width() - 18;
    strip_->setGeometry(kStripLeft, kStripTop, width, kStripHeight);
    // For a 220 x 600 pane, the strip is 202 x 66 at (10, 8). Both lower panels sit at y 82 with
    // height 600 - 82 - 9 = 509.
    const int top = kStripTop + kStripHeight + kGap;
    const QRect below(kStripLeft, top, width, size.height() - top - kBottomGap);
    help_->setGeometry(below);
    parameters_->setGeometry(below);
}

void SidePane::SetHelpPage(const QString& path) {
    // Takes a file-system path and turns it into a local file URL.
    help_->setSource(QUrl::fromLocalFile(path));
}

void SidePane::ToggleHelp() {
    // The state is read from help_'s own visibility, so no separate flag can drift out of step.
    // With the help shown, the caption reads 菜单 and the menu picture shows; with it hidden, the
    // reverse.
    const bool show = help_->isHidden();
    help_->setVisible(show);
    label3_->setText(show ? QStringLiteral("菜单") : QStringLiteral("帮助"));
    imgT2Help_->setVisible(!show);
    imgT2Menu_->setVisible(show);
}

void SidePane::ShowMenuState() {
    // Forces the menu state whatever the current state is.
    help_->hide();
    label3_->setText(QStringLiteral("帮助"));
    imgT2Menu_->hide();
    imgT2Help_->show();
}

QLabel* SidePane::Label3() const {
    return label3_;
}

bool SidePane::HelpShown() const {
    // Uses isHidden rather than isVisible, so the answer holds even while the pane itself is not
    // on screen.
    return !help_->isHidden();
}

CalcParameters SidePane::Parameters() const {
    // The field order must match CalcParameters: level, deepSearch, scalingEnabled, scalingValue.
    return {slid_->value(), chkDeep_->isChecked(), chkScaling_->isChecked(), hbfb_->value()};
}

void SidePane::SetParameters(const CalcParameters& parameters) {
    // Equal values change nothing and emit nothing. Otherwise the controls are set with their
    // signals blocked, and a single ParametersChanged follows instead of one per control.
    if (parameters == Parameters()) return;
    ShowParameters(slid_, chkDeep_, chkScaling_, hbfb_, parameters);
    emit ParametersChanged();
}

// Writes the values into any four controls without their signals firing, so the caller decides
// whether the change gets reported.
void ShowParameters(QSlider* level, QCheckBox* deepSearch, QCheckBox* scaling, QSlider* value,
                    const CalcParameters& parameters) {
    {
        const QSignalBlocker blockLevel(level);
        const QSignalBlocker blockDeep(deepSearch);
        const QSignalBlocker blockScaling(scaling);
        const QSignalBlocker blockValue(value);
        level->setValue(parameters.level);
        deepSearch->setChecked(parameters.deepSearch);
        scaling->setChecked(parameters.scalingEnabled);
        value->setValue(parameters.scalingValue);
    }
    // Done by hand because the toggled signal that normally shows or hides the slider was blocked.
    value->setVisible(parameters.scalingEnabled);
    // Reads the value back, so the tooltip shows the slider's clamped value: a scalingValue of 60
    // shows as 50.
    value->setToolTip(QString::number(value->value()));
}

}  // namespace mako68
