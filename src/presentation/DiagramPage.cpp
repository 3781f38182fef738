/*
 * Builds the diagram page by hand: the diagram box at top left, an optional cut panel on the
 * right, and a three-row figures panel at the bottom whose labels are found later by object name.
 * drawPage passes the plan to the box and fills the labels from MakeDiagramPageInfo. Page turns
 * refresh the PageNavigator's count from the model before stepping, then redraw. arrange derives
 * the box's maximum twips from the leftover space and redraws the current page to fit. The check
 * box and spin boxes recompute the cuts through showCuts. An event filter treats the previous/next
 * labels as links and hides the printing picture.
 */
#include "presentation/DiagramPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exchange/CutSequenceText.h"
#include "presentation/DrawingHelpers.h"
#include "presentation/GradientPainters.h"

namespace mako68 {
namespace {

// arrange places the panel of this height 10 pixels above the page's bottom edge.
constexpr int kInfoPanelHeight = 88;  // PedPbt, logical pixels
// As a WinColor the 0x80 falls in the blue byte, giving a dark blue for the figure values.
constexpr WinColor kValueColor = 0x800000;
constexpr int kFigureGap = 10;
constexpr int kCutPanelWidth = 270;  // logical pixels, taken from the box's room when shown

// The object name defaults to empty, and label() cannot find an unnamed label.
QLabel* AddLabel(QHBoxLayout* row, QWidget* parent, const QString& text, const char* name = "") {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    row->addWidget(label);
    return label;
}

// A figure label after its fixed caption.
QLabel* AddFigure(QHBoxLayout* row, QWidget* parent, const QString& caption, const char* name,
                  const char* captionName = "") {
    // The caption is named only when captionName is given; the value label always gets `name` and
    // the value colour, followed by a gap.
    AddLabel(row, parent, caption, captionName);
    QLabel* value = AddLabel(row, parent, QString(), name);
    SetTextColor(value, kValueColor);
    row->addSpacing(kFigureGap);
    return value;
}

}  // namespace

// Children are created in declaration order. imgZZDY_ is a child of the box, so it draws over the
// diagram and moves with it. The spin boxes and list belong to cutPanel_. labQy_ and labHy_ stay
// null until the navigation row builds them.
DiagramPage::DiagramPage(QWidget* parent)
    : GradientPanel(parent),
      box_(new DiagramBox(this)),
      imgZZDY_(new QLabel(QStringLiteral("正在打印 ......"), box_)),
      pbt_(new GradientPanel(this)),
      ppage_(new PageButton(pbt_)),
      labQy_(nullptr),
      labHy_(nullptr),
      printBar_(new QHBoxLayout),
      chkCuts_(new QCheckBox(QStringLiteral("显示锯切顺序"), pbt_)),
      chkPrintCuts_(new QCheckBox(QStringLiteral("打印附锯切顺序"), pbt_)),
      cutPanel_(new QWidget(this)),
      minLength_(new QSpinBox(cutPanel_)),
      minWidth_(new QSpinBox(cutPanel_)),
      cutList_(new QListWidget(cutPanel_)) {
    setObjectName(QStringLiteral("PedPrn"));
    box_->setObjectName(QStringLiteral("PT"));
    imgZZDY_->setObjectName(QStringLiteral("ImgZZDY"));
    imgZZDY_->setAlignment(Qt::AlignCenter);
    imgZZDY_->setStyleSheet(QStringLiteral(
        "background: #FFF8E0; color: #804000; border: 2px solid #C08040; padding: 10px 18px"));
    // Mouse tracking lets MouseMove reach the filter without a button held, so mere movement hides
    // the picture.
    imgZZDY_->setMouseTracking(true);
    imgZZDY_->installEventFilter(this);
    imgZZDY_->hide();
    box_->setMouseTracking(true);
    // The filter also sees the box's resizes, which re-place the printing picture.
    box_->installEventFilter(this);
    pbt_->setObjectName(QStringLiteral("PedPbt"));
    ppage_->setObjectName(QStringLiteral("Ppage"));
    // The default frame colours give the page and the panel their backgrounds before any colours
    // are configured.
    applyFrameColors(kDefaultFrameColorA, kDefaultFrameColorB);

    QFont small = pbt_->font();
    small.setPointSizeF(9);
    pbt_->setFont(small);
    // Three rows, so a material name of full length and the print commands all keep their room:
    // the page's figures, then navigation with the plan's figures, then printing.
    auto* rows = new QVBoxLayout(pbt_);
    rows->setContentsMargins(10, 4, 10, 4);
    rows->setSpacing(3);
    auto* figures = new QHBoxLayout;
    auto* navigation = new QHBoxLayout;
    auto* printing = new QHBoxLayout;
    rows->addLayout(figures);
    rows->addLayout(navigation);
    rows->addLayout(printing);

    AddFigure(figures, pbt_, QStringLiteral("材料名称:"), "LabCLMC");
    AddFigure(figures, pbt_, QStringLiteral("板料规格:"), "LabCLLW");
    AddFigure(figures, pbt_, QStringLiteral("锯缝:"), "LabJF");
    // The sheet count stands between the two halves of "相同裁法:    块".
    AddLabel(figures, pbt_, QStringLiteral("相同裁法:"));
    // The sheet-count label is unnamed in text but named "LabYLSL"; drawPage fills it.
    AddLabel(figures, pbt_, QString(), "LabYLSL")->setAlignment(Qt::AlignCenter);
    AddLabel(figures, pbt_, QStringLiteral("块"));
    figures->addSpacing(kFigureGap);
    AddFigure(figures, pbt_, QStringLiteral("块利用率:"), "LabCLlyl");
    figures->addStretch();

    labQy_ = AddLabel(navigation, pbt_, QStringLiteral("前页"), "LabQy");
    navigation->addWidget(ppage_);
    labHy_ = AddLabel(navigation, pbt_, QStringLiteral("后页"), "LabHy");
    navigation->addSpacing(kFigureGap);
    // nav_ is a member constructed before this body runs, so its caption is ready here.
    AddLabel(navigation, pbt_, nav_.pagesCaption(), "Pages");
    navigation->addSpacing(kFigureGap);
    // The count starts at one page until setPageCountCaption replaces it.
    AddLabel(navigation, pbt_, PageNavigator::PageCountCaption(1), "GjY");
    navigation->addSpacing(2 * kFigureGap);
    // The captions are named here so they can be found later to carry the overall tooltips.
    AddFigure(navigation, pbt_, QStringLiteral("总利用率:"), "LabZLyL", "LabZdLyLts");
    AddFigure(navigation, pbt_, QStringLiteral("用料总数:"), "LabCLzKs", "LabYLZSts");
    navigation->addStretch();
    auto* adjust = new QPushButton(QStringLiteral("进行方案调整"), pbt_);
    adjust->setObjectName(QStringLiteral("ComGoFaTz"));
    auto* edit = new QPushButton(QStringLiteral("数据编辑窗口"), pbt_);
    edit->setObjectName(QStringLiteral("ComEditWin"));
    navigation->addWidget(adjust);
    navigation->addWidget(edit);

    // printBar_ is created in the initializer list without a parent; from here on the printing row
    // owns it.
    printing->addLayout(printBar_);
    auto* config = new QPushButton(QStringLiteral("打印参数设置"), pbt_);
    config->setObjectName(QStringLiteral("ConfigP"));
    printing->addWidget(config);
    printing->addSpacing(kFigureGap);
    chkCuts_->setObjectName(QStringLiteral("ChkCuts"));
    chkCuts_->setToolTip(QStringLiteral("在下料图上标出锯切顺序，并在右侧列出每一刀"));
    chkPrintCuts_->setObjectName(QStringLiteral("ChkPrintCuts"));
    chkPrintCuts_->setToolTip(QStringLiteral("打印下料图时，每张工艺卡后附一页锯切顺序"));
    printing->addWidget(chkCuts_);
    printing->addWidget(chkPrintCuts_);
    printing->addStretch();

    cutPanel_->setObjectName(QStringLiteral("CutPanel"));
    cutPanel_->setAutoFillBackground(true);
    cutList_->setObjectName(QStringLiteral("CutList"));
    // Fixed pitch, so the figures of the cuts stand in columns.
    QFont listFont(QStringLiteral("Noto Sans Mono CJK SC"), 8);
    listFont.setStyleHint(QFont::TypeWriter);
    cutList_->setFont(listFont);
    auto* cutRows = new QVBoxLayout(cutPanel_);
    cutRows->setContentsMargins(4, 4, 4, 4);
    auto* usable = new QHBoxLayout;
    usable->addWidget(new QLabel(QStringLiteral("可用余料 ≥"), cutPanel_));
    for (QSpinBox* side : {minLength_, minWidth_}) {
        // Each side may be 1 to 28671 mm and starts at 300, so the default offcut is 300 x 300.
        side->setRange(1, 28671);
        side->setValue(300);
        side->setSuffix(QStringLiteral(" mm"));
        usable->addWidget(side);
        if (side == minLength_) usable->addWidget(new QLabel(QStringLiteral("×"), cutPanel_));
        // Every change of either side recomputes the sequence and its list at once.
        connect(side, &QSpinBox::valueChanged, this, [this] { showCuts(); });
    }
    minLength_->setObjectName(QStringLiteral("MinOffcutLength"));
    minWidth_->setObjectName(QStringLiteral("MinOffcutWidth"));
    cutRows->addLayout(usable);
    cutRows->addWidget(cutList_);
    cutPanel_->hide();
    // A toggle first re-arranges the page, which shows or hides the panel and narrows or widens
    // the box's space, then recomputes or clears the cuts.
    connect(chkCuts_, &QCheckBox::toggled, this, [this] {
        arrange(width(), height());
        showCuts();
    });

    for (QLabel* link : {labQy_, labHy_}) {
        link->setCursor(Qt::PointingHandCursor);
        // The filter turns a left release inside either label into a page turn.
        link->installEventFilter(this);
    }
    label("LabZdLyLts")->setToolTip(QStringLiteral("总的利用率为："));
    label("LabYLZSts")->setToolTip(QStringLiteral("用料总数为："));

    connect(box_, &DiagramBox::clicked, this, &DiagramPage::planListRequested);
    connect(ppage_, &PageButton::previousRequested, this, &DiagramPage::previousPage);
    connect(ppage_, &PageButton::nextRequested, this, &DiagramPage::nextPage);
    connect(ppage_, &PageButton::hovered, this, [this] {
        emit statusTextRequested(QStringLiteral("方案选择，可用左、右按钮进行前、后翻页"));
    });
    connect(adjust, &QPushButton::clicked, this, &DiagramPage::adjustPlanRequested);
    connect(edit, &QPushButton::clicked, this, &DiagramPage::editDataRequested);
    connect(config, &QPushButton::clicked, this, &DiagramPage::settingsRequested);

    // The keys turn pages wherever the focus is on the page (a button of it included).
    setFocusPolicy(Qt::StrongFocus);
    // One shortcut is made per key. WidgetWithChildrenShortcut lets it fire only while the focus
    // is on this page or one of its children.
    const auto turnKeys = [this](std::initializer_list<int> keys, void (DiagramPage::*turn)()) {
        for (const int key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, this, turn);
        }
    };
    turnKeys({Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Up}, &DiagramPage::previousPage);
    turnKeys({Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Down}, &DiagramPage::nextPage);

    addFramedChild(box_);
    addFramedChild(pbt_);
}

void DiagramPage::applyFrameColors(WinColor colorA, WinColor colorB) {
    setFrameColors(colorA, colorB);
    setBackground(ToQColor(framePanelColor()));
    pbt_->setBackground(ToQColor(colorB));
}

QLabel* DiagramPage::label(const char* name) const {
    // The figure labels are all direct children of pbt_, since layouts do not own widgets. An
    // unknown name gives null, and callers use the result directly, so names must match those set
    // in the constructor.
    return pbt_->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void DiagramPage::setPlan(const PlanModel* model) {
    model_ = model;
}

void DiagramPage::setMaterialSource(std::function<MaterialTexts()> source) {
    material_ = std::move(source);
}

void DiagramPage::setOverallUtilCaption(const QString& caption) {
    overallUtilCaption_ = caption;
}

void DiagramPage::setOverallFigures(const PlanList& list) {
    // A plan that shows no overall figures leaves the labels as they were.
    if (!list.overallShown) return;
    label("LabZLyL")->setText(QString::fromStdString(list.overallText));
    label("LabCLzKs")->setText(QString::fromStdString(list.totalSheetsText));
}

void DiagramPage::setPageCountCaption(int pageCount) {
    label("GjY")->setText(PageNavigator::PageCountCaption(pageCount));
}

void DiagramPage::resetPageCaptions() {
    nav_.reset();
    ppage_->setCaption(nav_.pageButtonCaption());
    label("Pages")->setText(nav_.pagesCaption());
}

void DiagramPage::drawPage(int page) {
    // Without a plan nothing is drawn and the labels keep their texts.
    if (model_ == nullptr) return;
    box_->drawPage(*model_, page);
    const DiagramPageInfo info = MakeDiagramPageInfo(
        *model_, page, material_ ? material_() : MaterialTexts{}, overallUtilCaption_);
    label("LabCLMC")->setText(info.materialName);
    label("LabCLLW")->setText(info.sheetSize);
    label("LabJF")->setText(info.kerf);
    label("LabYLSL")->setText(info.sameCutSheets);
    label("LabCLlyl")->setText(info.pageUtil);
    label("LabZdLyLts")->setToolTip(info.overallUtilTip);
    label("LabYLZSts")->setToolTip(info.totalSheetsTip);
    // The box's drawPage dropped the old sequence, so the cuts are computed again for the new
    // page.
    showCuts();
}

void DiagramPage::setCutsShown(bool shown) {
    chkCuts_->setChecked(shown);
}

bool DiagramPage::cutsShown() const {
    return chkCuts_->isChecked();
}

bool DiagramPage::printCuts() const {
    return chkPrintCuts_->isChecked();
}

UsableOffcut DiagramPage::usableOffcut() const {
    return {minLength_->value(), minWidth_->value()};
}

void DiagramPage::showCuts() {
    cutList_->clear();
    // The overlay is cleared when the check box is off, there is no plan, or no page has been
    // drawn yet (the box starts at page 0).
    if (!cutsShown() || model_ == nullptr || box_->page() < 1) {
        box_->setCutSequence(std::nullopt, 0);
        return;
    }
    CutSequence sequence = DecomposePage(*model_, box_->page(), usableOffcut());
    for (const std::string& line : CutSequenceLines(sequence)) {
        cutList_->addItem(QString::fromStdString(line));
    }
    // The lines are taken before the sequence is moved into the box, together with the plan's
    // kerf.
    box_->setCutSequence(std::move(sequence), model_->Kerf);
}

void DiagramPage::previousPage() {
    if (model_ == nullptr) return;
    // The count is refreshed before every step, so navigation follows a plan whose page count has
    // changed.
    nav_.setPageCount(model_->PageCount);
    turnTo(nav_.previous());
}

void DiagramPage::nextPage() {
    if (model_ == nullptr) return;
    nav_.setPageCount(model_->PageCount);
    turnTo(nav_.next());
}

void DiagramPage::turnTo(int page) {
    // A page number below 1 changes nothing and emits no signal.
    if (page < 1) return;
    imgZZDY_->hide();
    // The captions are updated from the navigator before drawing; pageTurned is emitted only after
    // the page and its figures are shown.
    ppage_->setCaption(nav_.pageButtonCaption());
    label("Pages")->setText(nav_.pagesCaption());
    drawPage(page);
    emit pageTurned(page);
}

void DiagramPage::layOut(int width, int height) {
    resize(width, height);
    arrange(width, height);
}

void DiagramPage::resizeEvent(QResizeEvent* event) {
    GradientPanel::resizeEvent(event);
    arrange(width(), height());
}

void DiagramPage::showPrintingPicture() {
    placePrintingPicture();
    imgZZDY_->show();
    imgZZDY_->raise();
}

void DiagramPage::placePrintingPicture() {
    imgZZDY_->adjustSize();
    imgZZDY_->move((box_->width() - imgZZDY_->width()) / 2, box_->height() * 4 / 10);
}

void DiagramPage::arrange(int width, int height) {
    // With width 1000 and height 700 the panel is at (8, 602), 976 x 88. The space is 976 x 578.
    // With cuts shown it narrows to 698 wide, and the cut panel sits at x 714, 270 x 578.
    const QRect info(8, height - kInfoPanelHeight - 10, width - 24, kInfoPanelHeight);
    pbt_->setGeometry(info);
    QSize space(width - 24, info.top() - 8 - 16);
    // The panel's visibility follows the check box on every arrange, including plain resizes.
    cutPanel_->setVisible(cutsShown());
    if (cutsShown()) {
        space.rwidth() -= kCutPanelWidth + 8;
        cutPanel_->setGeometry(width - 16 - kCutPanelWidth, 8, kCutPanelWidth, space.height());
    }
    box_->move(8, 8);
    // The space is converted from logical pixels to the twips that drawPage fits against.
    box_->setMaxBoxTwips(space.width() * kTwipsPerPixel, space.height() * kTwipsPerPixel);
    // A drawn page is fitted again to the new space.
    if (model_ != nullptr && box_->page() >= 1) {
        // Redrawing refits the box to the new maximum. It also drops the cut sequence, so showCuts
        // restores it.
        box_->drawPage(*model_, box_->page());
        showCuts();
    } else {
        // With no page drawn the box simply fills the whole space.
        box_->resize(space);
    }
}

bool DiagramPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == box_ || watched == imgZZDY_)) {
        imgZZDY_->hide();
    }
    // A new box size would leave the picture off-centre, so it is placed again.
    if (event->type() == QEvent::Resize && watched == box_) placePrintingPicture();
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Every object filtered here is a widget, so the cast holds. Releases on the box or the
        // picture match neither link and do nothing.
        const auto* link = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            link->rect().contains(mouse->position().toPoint())) {
            if (watched == labQy_) previousPage();
            if (watched == labHy_) nextPage();
        }
    }
    // Events are passed on, never consumed, so the box still receives its own presses and
    // releases.
    return GradientPanel::eventFilter(watched, event);
}

}  // namespace mako68
