/*
 * A widget page for editing one cutting task. The upper panel holds the task list, a name box laid
 * over the list, five material boxes, the part kind count, the quantity multiplier and the
 * buttons; a PartsGrid bound to parts_ fills the space below. tabName_ holds the current task and
 * is set only in SelectTask, which shows that task's catalogue row and opens its parts table. Each
 * box saves its edit when Enter is pressed or when it loses focus, comparing the text with what it
 * held on focus. Changes that make the computed plan out of date emit PlanStale.
 */
#include "taskdata/editor/DataPage.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/widgets/Prompts.h"
#include "taskdata/TaskSchema.h"
#include "taskdata/editor/EditorTexts.h"
#include "taskdata/editor/FocusLineEdit.h"
#include "taskdata/editor/PartsGrid.h"
#include "taskdata/editor/PartsLoading.h"
#include "taskdata/editor/QuantityMultiplier.h"
#include "taskdata/editor/TaskCommands.h"

namespace mako68 {

namespace {

constexpr int kPanelWidth = 486;    // 7290 twips
constexpr int kPanelTop = 16;       // 240 twips
constexpr int kGridBottomGap = 20;  // 300 twips

const QColor kMaterialColour(0xE0, 0xFF, 0xE0);
const QColor kTaskNameColour(0xC0, 0xFF, 0xC0);

// The five material boxes in catalogue order. ShowTask uses each enum value as a catalogue column
// position, so the values must stay 0..4.
constexpr std::array<MaterialField, 5> kFields{MaterialField::TclMc, MaterialField::Tclcd,
                                               MaterialField::Tclkd, MaterialField::TclHd,
                                               MaterialField::TclJf};

// The end return is reached only for a value outside the enum.
const char* FieldObjectName(MaterialField field) {
    switch (field) {
        case MaterialField::TclMc:
            return "TclMc";
        case MaterialField::Tclcd:
            return "Tclcd";
        case MaterialField::Tclkd:
            return "Tclkd";
        case MaterialField::TclHd:
            return "TclHd";
        case MaterialField::TclJf:
            return "TclJf";
    }
    return "";
}

// The Base role is the background colour of text entry widgets.
void Tint(QWidget* widget, const QColor& base) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    widget->setPalette(palette);
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Sets the wait cursor for the life of the scope, so every return path from the commands restores
// it.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// BuildPanel runs before grid_ exists. Its lambdas use grid_ only when clicked, and by then it is
// set. ConnectGrid and LayOut need both the panel and the grid. clock_ supplies the time that
// NewTab and CopyTab use to name tables.
DataPage::DataPage(Database& db, Prompts& prompts, QWidget* parent)
    : GradientPanel(parent),
      db_(db),
      prompts_(prompts),
      clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("PedDg"));
    setBoxGradient(true);
    setMouseTracking(true);
    BuildPanel();
    grid_ = new PartsGrid(this);
    grid_->setObjectName(QStringLiteral("Dg"));
    grid_->SetPartsModel(&parts_);
    ConnectGrid();
    LayOut(QSize(552, 514));
}

DataPage::~DataPage() {
    // The widget base tears the children down after this part is gone; the focus and model
    // notices they send on the way must not reach it.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    parts_.disconnect(this);
}

// Each list item shows a display name and carries the table's TabName as item data; activated
// passes that data to SelectTask.
QWidget* DataPage::BuildTaskRow() {
    auto* row = new QWidget(pedP1_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* lblTab = new QLabel(QStringLiteral("下料任务数据表:"), row);
    lblTab->setObjectName(QStringLiteral("LblTab"));
    lblTab->setToolTip(QStringLiteral("按右边的箭头处可展开数据表目录,供选择"));
    layout->addWidget(lblTab);

    dbList_ = new QComboBox(row);
    dbList_->setObjectName(QStringLiteral("DbList"));
    dbList_->setToolTip(QStringLiteral("点这里可以选择现有的数据表"));
    dbList_->setMinimumWidth(150);
    // The filter keeps tabMC_ over the list's text area whenever the list is resized.
    dbList_->installEventFilter(this);
    // The name box lies over the list's text, so only the arrow opens the list.
    tabMC_ = new FocusLineEdit(QStringLiteral("TabMC"), dbList_);
    tabMC_->setFrame(false);
    tabMC_->setToolTip(QStringLiteral("在这里可以修改数据表的名称"));
    Tint(tabMC_, kTaskNameColour);
    tabMC_->setAutoFillBackground(true);
    layout->addWidget(dbList_, 1);

    const auto button = [&](const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, row);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        b->setFixedWidth(56);
        layout->addWidget(b);
        return b;
    };
    auto* newTab = button("ComNewTab1", QStringLiteral("新建表"), QStringLiteral("新建一个下料单"));
    auto* copyTab = button("ComCopyTab1", QStringLiteral("复制表"),
                           QStringLiteral("根据当前的下料单复制一个新的下料单"));
    auto* delTab =
        button("ComDelTab1", QStringLiteral("删除表"), QStringLiteral("删除当前显示的这个下料单"));
    connect(newTab, &QPushButton::clicked, this, &DataPage::NewTab);
    connect(copyTab, &QPushButton::clicked, this, &DataPage::CopyTab);
    connect(delTab, &QPushButton::clicked, this, &DataPage::DelTab);
    connect(dbList_, &QComboBox::activated, this,
            [this](int index) { SelectTask(dbList_->itemData(index).toString()); });
    // Enter and leaving the box both save. SaveDisplayName returns at once when the list already
    // shows the name, so the second call writes nothing.
    connect(tabMC_, &QLineEdit::returnPressed, this, &DataPage::SaveDisplayName);
    connect(tabMC_, &FocusLineEdit::FocusLost, this, &DataPage::SaveDisplayName);
    return row;
}

void DataPage::BuildPanel() {
    pedP1_ = new QFrame(this);
    pedP1_->setObjectName(QStringLiteral("PedP1"));
    pedP1_->setFrameShape(QFrame::StyledPanel);
    pedP1_->setAutoFillBackground(true);
    pedP1_->setMouseTracking(true);
    pedP1_->installEventFilter(this);
    auto* layout = new QVBoxLayout(pedP1_);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(5);
    layout->addWidget(BuildTaskRow());

    // material_ is indexed by enum value. Each box's handlers capture its field, so one set of
    // methods serves all five boxes.
    for (const MaterialField field : kFields) {
        auto* box = new FocusLineEdit(QLatin1String(FieldObjectName(field)), pedP1_);
        Tint(box, kMaterialColour);
        if (field == MaterialField::TclMc) box->setMaxLength(kMaterialNameMaxChars);
        material_[static_cast<int>(field)] = box;
        connect(box, &FocusLineEdit::FocusGained, this,
                [this, field] { MaterialFocusGained(field); });
        connect(box, &QLineEdit::returnPressed, this, [this, field] { MaterialConfirmed(field); });
        connect(box, &FocusLineEdit::FocusLost, this, [this, field] { MaterialFocusLost(field); });
    }
    const auto box = [&](MaterialField field, int width) {
        FocusLineEdit* b = MaterialBox(field);
        b->setFixedWidth(width);
        return b;
    };
    auto* sheetRow = new QHBoxLayout;
    sheetRow->setSpacing(4);
    sheetRow->addWidget(Caption(MaterialFieldCaption(MaterialField::TclMc), pedP1_));
    sheetRow->addWidget(box(MaterialField::TclMc, 132));
    sheetRow->addStretch(1);
    sheetRow->addWidget(Caption(MaterialFieldCaption(MaterialField::Tclcd), pedP1_));
    sheetRow->addWidget(box(MaterialField::Tclcd, 56));
    sheetRow->addStretch(1);
    sheetRow->addWidget(Caption(MaterialFieldCaption(MaterialField::Tclkd), pedP1_));
    sheetRow->addWidget(box(MaterialField::Tclkd, 56));
    layout->addLayout(sheetRow);

    auto* thicknessRow = new QHBoxLayout;
    thicknessRow->setSpacing(4);
    thicknessRow->addWidget(Caption(MaterialFieldCaption(MaterialField::TclHd), pedP1_));
    thicknessRow->addWidget(box(MaterialField::TclHd, 56));
    thicknessRow->addSpacing(10);
    thicknessRow->addWidget(Caption(MaterialFieldCaption(MaterialField::TclJf), pedP1_));
    thicknessRow->addWidget(box(MaterialField::TclJf, 40));
    thicknessRow->addSpacing(10);
    auto* unit = new QLabel(QStringLiteral("长度单位统一采用毫米(mm)"), pedP1_);
    unit->setStyleSheet(QStringLiteral("color: #606060"));
    thicknessRow->addWidget(unit);
    thicknessRow->addStretch(1);

    auto* partsRow = new QHBoxLayout;
    partsRow->setSpacing(4);
    auto* kindCaption = Caption(QStringLiteral("零件种数:"), pedP1_);
    partsRow->addWidget(kindCaption);
    ljs_ = new QLabel(QStringLiteral("0"), pedP1_);
    ljs_->setObjectName(QStringLiteral("Ljs"));
    ljs_->setToolTip(QStringLiteral("零件种数"));
    ljs_->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
    ljs_->setMinimumWidth(24);
    ljs_->setMouseTracking(true);
    ljs_->installEventFilter(this);
    partsRow->addWidget(ljs_);
    partsRow->addSpacing(8);
    labsl_ = new QLabel(QStringLiteral("数量栏调整 ×"), pedP1_);
    labsl_->setObjectName(QStringLiteral("Labsl"));
    // The hidden label keeps its space, so showing it on focus does not shift the multiplier box.
    QSizePolicy keepPlace = labsl_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    labsl_->setSizePolicy(keepPlace);
    labsl_->hide();
    partsRow->addWidget(labsl_);
    textSL_ = new FocusLineEdit(QStringLiteral("TextSL"), pedP1_);
    textSL_->setText(EditorText::MultiplierReset);
    textSL_->setToolTip(QStringLiteral("数量统一修改倍乘数,回车后执行"));
    textSL_->setStyleSheet(QStringLiteral("color: #FF00FF"));
    textSL_->setFixedWidth(44);
    partsRow->addWidget(textSL_);
    partsRow->addStretch(1);
    comDirect_ = new QPushButton(DirectionCaption(EnterDirection::Right), pedP1_);
    comDirect_->setObjectName(QStringLiteral("ComDirect"));
    comDirect_->setToolTip(QStringLiteral("编辑数据时按回车键后的移动方向"));
    QFont bold = comDirect_->font();
    bold.setPointSize(12);
    bold.setBold(true);
    comDirect_->setFont(bold);
    comDirect_->setFixedSize(30, 26);
    comDirect_->setAutoDefault(false);
    partsRow->addWidget(comDirect_);
    comDelRecord_ = new QPushButton(QStringLiteral("删一行"), pedP1_);
    comDelRecord_->setObjectName(QStringLiteral("ComDelRecord"));
    comDelRecord_->setToolTip(QStringLiteral("删除当前所指的一行数据"));
    comDelRecord_->setAutoDefault(false);
    comDelRecord_->setFixedWidth(56);
    partsRow->addWidget(comDelRecord_);

    auto* lower = new QHBoxLayout;
    auto* lowerLeft = new QVBoxLayout;
    lowerLeft->setSpacing(5);
    lowerLeft->addLayout(thicknessRow);
    lowerLeft->addLayout(partsRow);
    lower->addLayout(lowerLeft, 1);
    comCalcuB_ = new HoverPicture(QStringLiteral("ComCalcuB"), pedP1_);
    comCalcuB_->setToolTip(QStringLiteral("按这里进行下料方案的计算处理"));
    comCalcuB_->setFixedSize(58, 58);
    lower->addSpacing(6);
    lower->addWidget(comCalcuB_);
    layout->addLayout(lower);

    // The grid holds the direction, and the caption is read back from the grid so the two stay in
    // step.
    connect(comDirect_, &QPushButton::clicked, this, [this] {
        grid_->SetDirection(ToggledDirection(grid_->Direction()));
        comDirect_->setText(DirectionCaption(grid_->Direction()));
    });
    connect(comDelRecord_, &QPushButton::clicked, this, [this] { grid_->DeleteCurrentRow(); });
    connect(comCalcuB_, &HoverPicture::Clicked, this, &DataPage::CalculateClicked);
    connect(textSL_, &FocusLineEdit::FocusGained, this, [this] {
        labsl_->show();
        // Selecting the text is put off to the event loop, so it runs after focus handling has
        // placed the cursor.
        QTimer::singleShot(0, textSL_, &QLineEdit::selectAll);
        emit StatusText(EditorText::MultiplierFocus);
    });
    // Enter moves focus to the grid. The box then loses focus and CalcuSLBL applies the
    // multiplier, so Enter and leaving take the same path.
    connect(textSL_, &QLineEdit::returnPressed, this, [this] { grid_->setFocus(); });
    connect(textSL_, &FocusLineEdit::FocusLost, this, &DataPage::CalcuSLBL);
}

void DataPage::ConnectGrid() {
    connect(grid_, &PartsGrid::StatusText, this, &DataPage::StatusText);
    // Editing any cell marks the plan out of date. The hint uses the current sheet length and
    // width texts.
    connect(grid_, &PartsGrid::CellEditStarted, this, [this](int column) {
        emit PlanStale();
        emit StatusText(GridEditHint(column, MaterialText(MaterialField::Tclcd),
                                     MaterialText(MaterialField::Tclkd)));
    });
    connect(grid_, &PartsGrid::HeadingClicked, this, &DataPage::HeadingClicked);
    connect(grid_, &PartsGrid::RowsPasted, this,
            [this](int rows) { emit StatusText(EditorText::PastedRows(rows)); });
    connect(grid_, &PartsGrid::MouseMoved, this, [this] { comCalcuB_->SetHover(false); });
    // The kind count follows rows added and deleted in the model, one at a time, without a
    // recount.
    connect(&parts_, &PartsTableModel::RecordAdded, this, [this] { SetKindCount(kindCount_ + 1); });
    connect(&parts_, &PartsTableModel::RecordDeleted, this,
            [this] { SetKindCount(kindCount_ - 1); });
}

void DataPage::SetCalculatePicture(const QPixmap& picture) {
    comCalcuB_->setPixmap(picture);
}

// The panel is centred horizontally: at width 552 it starts at (552 - 486) / 2 = 33. The grid
// fills the space from just below the panel down to 20 pixels above the page's bottom edge.
void DataPage::LayOut(const QSize& size) {
    resize(size);
    pedP1_->setFixedWidth(kPanelWidth);
    pedP1_->adjustSize();
    const int left = (size.width() - kPanelWidth) / 2;
    pedP1_->move(left, kPanelTop);
    // bottom() is the panel's last pixel row, so adding 1 starts the grid directly below it.
    const int gridTop = pedP1_->geometry().bottom() + 1;
    grid_->setGeometry(left, gridTop, kPanelWidth, size.height() - gridTop - kGridBottomGap);
}

FocusLineEdit* DataPage::MaterialBox(MaterialField field) const {
    return material_[static_cast<int>(field)];
}

QString DataPage::MaterialText(MaterialField field) const {
    return MaterialBox(field)->text();
}

QString DataPage::DisplayName() const {
    return tabMC_->text();
}

TaskSheetRow DataPage::SheetRow() const {
    return SheetRowFromTexts(MaterialText(MaterialField::TclMc), MaterialText(MaterialField::Tclcd),
                             MaterialText(MaterialField::Tclkd), MaterialText(MaterialField::TclHd),
                             MaterialText(MaterialField::TclJf));
}

// Selects the catalogue's first task in TabName order. If the catalogue is empty or cannot be
// read, no task is selected.
void DataPage::Start() {
    const Result<std::vector<TaskRecord>> catalogue = ReadCatalogue(db_);
    const QString first = catalogue && !catalogue->empty() ? catalogue->front().tabName : QString();
    ReloadCatalogue(first);
    ResetDG();
}

void DataPage::FillTaskList() {
    // Blocking signals stops the clear and the refill from reaching activated. If the read fails,
    // the list is left empty.
    const QSignalBlocker block(dbList_);
    dbList_->clear();
    const Result<std::vector<TaskRecord>> catalogue = ReadCatalogue(db_);
    if (!catalogue) return;
    for (const TaskRecord& record : catalogue.value()) {
        dbList_->addItem(record.displayName, record.tabName);
    }
}

void DataPage::ReloadCatalogue(const QString& tabName) {
    FillTaskList();
    SelectTask(tabName);
}

void DataPage::SelectTask(const QString& tabName) {
    // Clearing focus first makes a pending box edit save to the old tabName_ before it is
    // replaced.
    if (tabName != tabName_) {
        // Moving to another task saves what was typed for this one.
        FinishEditing();
        emit PlanStale();
    }
    tabName_ = tabName;
    // If the name is not in the list, findData gives -1 and the list shows no selection.
    const int index = dbList_->findData(tabName);
    {
        const QSignalBlocker block(dbList_);
        dbList_->setCurrentIndex(index);
    }
    const Result<QVariantList> row = ReadCatalogueRow(db_, tabName);
    // A failed read shows empty boxes.
    ShowTask(row ? row.value() : QVariantList());
    if (tabName.isEmpty()) {
        parts_.Close();
    } else if (parts_.Open(db_.Connection(), tabName)) {
        SetKindCount(parts_.RecordCount());
    }
    // A missing parts table leaves the kind count as it was.
    emit CurrentTaskChanged(tabName);
}

void DataPage::ShowTask(const QVariantList& row) {
    for (const MaterialField field : kFields) {
        const int position = static_cast<int>(field);  // the catalogue's field order
        // MaterialFieldText formats the stored value for its box. Moving the cursor to 0 shows the
        // start of long text.
        MaterialBox(field)->setText(MaterialFieldText(field, row.value(position)));
        MaterialBox(field)->setCursorPosition(0);
    }
    tabMC_->setText(row.value(5).toString());
    tabMC_->setCursorPosition(0);
}

void DataPage::FinishEditing() {
    // Leaving the box or cell runs its own rules and saves, as moving elsewhere would.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        focus->clearFocus();
    }
}

void DataPage::ReleaseData() {
    parts_.Close();
}

// The model is reopened on every call, but the kind count and column layout are set only on the
// first call.
void DataPage::ResetDG() {
    parts_.Reopen();
    if (gridLaidOut_) return;
    SetKindCount(parts_.RecordCount());
    grid_->ApplyColumnLayout();
    gridLaidOut_ = true;
}

void DataPage::SetKindCount(int count) {
    // A repeated count still counts as a change when the label shows something else. If both
    // already read 0, PlanStale is not emitted.
    const bool changed = count != kindCount_ || ljs_->text() != QString::number(count);
    kindCount_ = count;
    ljs_->setText(QString::number(count));
    if (changed) emit PlanStale();
}

void DataPage::CountParts() {
    // This runs when the mouse moves over the count label. If counting fails, the shown count
    // stays.
    const Result<int> count = CountedPartKinds(db_, tabName_);
    if (count) SetKindCount(count.value());
}

void DataPage::SaveDisplayName() {
    if (tabName_.isEmpty()) return;
    const QString name = tabMC_->text();
    const int index = dbList_->findData(tabName_);
    // Nothing is written when there is no task or the list already shows this name. The list text
    // changes only when the rename succeeds.
    if (index >= 0 && dbList_->itemText(index) == name) return;
    if (RenameTask(db_, tabName_, name) && index >= 0) dbList_->setItemText(index, name);
}

void DataPage::MaterialFocusGained(MaterialField field) {
    emit StatusText(EditorText::MaterialFocus);
    // The text at focus is kept so that focus loss can tell whether anything changed and the rule
    // can see the previous value.
    remembered_ = MaterialText(field);
    QTimer::singleShot(0, MaterialBox(field), &QLineEdit::selectAll);
}

void DataPage::ApplyMaterial(MaterialField field) {
    FocusLineEdit* box = MaterialBox(field);
    // The rule gets the new text and the value remembered at focus, and may change it. The box is
    // rewritten only when the result differs.
    const QString ruled = ApplyMaterialRule(field, box->text(), remembered_);
    if (ruled != box->text()) box->setText(ruled);
    if (!tabName_.isEmpty()) {
        // Saving the record also keeps an edited task name.
        (void)SaveMaterialField(db_, tabName_, field, ruled);
        SaveDisplayName();
    }
    if (MaterialFieldMarksPlanStale(field)) emit PlanStale();
}

void DataPage::MaterialConfirmed(MaterialField field) {
    ApplyMaterial(field);
    // After Enter, the applied text becomes the remembered value, so a later focus loss with no
    // new typing does not apply it again.
    remembered_ = MaterialText(field);
}

void DataPage::MaterialFocusLost(MaterialField field) {
    emit StatusText(EditorText::OperationHint);
    if (MaterialText(field) == remembered_) return;
    ApplyMaterial(field);
}

void DataPage::HeadingClicked(int column) {
    if (tabName_.isEmpty()) return;
    // The serial heading runs the full load and sort. Any other heading reopens the model ordered
    // by that column.
    if (column == kColSerial) {
        (void)LoadTask();
        return;
    }
    parts_.Open(db_.Connection(), tabName_, column);
}

Result<LoadedTask> DataPage::LoadTask() {
    if (tabName_.isEmpty()) return Status::Error(QStringLiteral("no current task"));
    LoadReport report;
    const Result<LoadedTask> loaded = LoadAndSortTask(db_, tabName_, SheetRow(), &report);
    if (!loaded) return loaded;
    // Sheet sizes repaired during loading are written back to their boxes, so the boxes show what
    // the load used.
    if (loaded->sheetLengthRepaired) {
        MaterialBox(MaterialField::Tclcd)->setText(QString::number(loaded->sheetLength));
    }
    if (loaded->sheetWidthRepaired) {
        MaterialBox(MaterialField::Tclkd)->setText(QString::number(loaded->sheetWidth));
    }
    parts_.Open(db_.Connection(), tabName_);
    // Marks the rows that the load report left out, so the grid can show them as excluded.
    parts_.SetLeftOutRows(report.leftOutRowids);
    SetKindCount(static_cast<int>(loaded->kinds.size()));
    ResetDG();
    // Only when repairs were made does the user get a notice listing them.
    if (!report.repairs.empty()) {
        prompts_.Message(window(), PromptTitle(),
                         QString::fromStdString(LoadRepairNotice(report.repairs)),
                         PromptButtons::Ok, PromptIcon::Information);
    }
    return loaded;
}

void DataPage::CalcuSLBL() {
    labsl_->hide();
    // Runs when the multiplier box loses focus. If there is no task, the factor is read but not
    // applied.
    const double factor = MultiplierFromText(textSL_->text());
    if (!tabName_.isEmpty()) {
        const Result<int> changed = MultiplyQuantities(db_, tabName_, factor);
        parts_.Reopen();
        // Quantities the plan was not computed for must not be shown with it.
        if (changed && changed.value() > 0) emit PlanStale();
    }
    if (parts_.rowCount() > 0) {
        // Moves to the first row and keeps the current column, or column 0 when the current index
        // has none.
        grid_->setCurrentIndex(parts_.index(0, std::max(0, grid_->currentIndex().column())));
    }
    // The box is reset so the next entry starts from the default text.
    textSL_->setText(EditorText::MultiplierReset);
}

bool DataPage::Ask(const QString& question) {
    // Only a Yes answer counts as consent; closing the prompt counts as No.
    return prompts_.Message(window(), PromptTitle(), question, PromptButtons::YesNo,
                            PromptIcon::Question) == PromptAnswer::Yes;
}

void DataPage::NewTab() {
    if (!Ask(EditorText::AskNewTab)) return;
    // The page is asked to come forward before the work starts. If naming or making the table
    // fails, the list is not reloaded.
    emit DataPageWanted();
    const BusyCursor busy;
    const Result<QString> name = mako68::NewTab(db_, clock_());
    if (name) ReloadCatalogue(name.value());
}

void DataPage::CopyTab() {
    if (!Ask(EditorText::AskCopyTab)) return;
    emit DataPageWanted();
    const BusyCursor busy;
    // The new table copies the current task, named from the clock like a new task.
    const Result<QString> name = mako68::CopyTab(db_, tabName_, clock_());
    if (name) ReloadCatalogue(name.value());
}

void DataPage::DelTab() {
    // No prompt appears when there is no task or the current one is a default task.
    if (tabName_.isEmpty() || IsDefaultTask(tabName_)) return;
    if (!Ask(EditorText::AskDelTab(DisplayName()))) return;
    if (!mako68::DelTab(db_, tabName_)) return;
    // After deleting, selects the last task, or no task if none is left.
    const Result<QString> last = LastTask(db_);
    ReloadCatalogue(last ? last.value() : QString());
}

bool DataPage::eventFilter(QObject* watched, QEvent* event) {
    // The name box is fitted to the edit field of a combo box drawn as non-editable. This keeps it
    // over the item text and leaves the arrow free to open the list.
    if (watched == dbList_ && event->type() == QEvent::Resize) {
        QStyleOptionComboBox option;
        option.initFrom(dbList_);
        option.editable = false;
        const QRect field = dbList_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, dbList_);
        tabMC_->setGeometry(field);
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == ljs_) {
            CountParts();
        } else if (watched == pedP1_) {
            comCalcuB_->SetHover(false);
            // Over the panel is not over the page: the status text stays.
            event->accept();
            return true;
        }
    }
    return GradientPanel::eventFilter(watched, event);
}

// Only moves over the page outside the panel and grid reach here. Each one clears the calculate
// button's hover and emits MouseOverPage.
void DataPage::mouseMoveEvent(QMouseEvent* event) {
    comCalcuB_->SetHover(false);
    emit MouseOverPage();
    GradientPanel::mouseMoveEvent(event);
}

}  // namespace mako68
