/*
 * Builds and runs the bar cutting window: task fields with a four-button task navigator, the parts
 * grid in its frame, six command pictures with captions, a help panel, a hidden result grid and a
 * busy notice. The constructor creates the model and the runner before the controls, because the
 * grid is given the model and the notice's stop button the runner. The parts model's signals keep
 * the kinds count, the grid size and the calculate command current. The runner's Finished signal
 * ends in OnCalculated. On close, the open cell is committed, the fields saved and the run
 * abandoned.
 */
#include "bar/window/frmLinos.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>

#include "app/panes/ClickablePicture.h"
#include "app/panes/PaneIcons.h"
#include "bar/BarLayout.h"
#include "bar/BarPartsModel.h"
#include "bar/window/BarCalcRunner.h"
#include "bar/window/BarHelpPanel.h"
#include "bar/window/BarPartsGrid.h"
#include "bar/window/BarResultView.h"

namespace mako68 {

namespace {

// Integer division, so any remainder of a pixel is dropped.
constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

const QColor kBackColour(208, 255, 255);
const QColor kDotColour(175, 255, 223);
constexpr int kDots = 12000;
constexpr int kResultTop = 2925;      // twips: where the title picture stands
constexpr int kHelpTop = 3660;        // twips
constexpr int kPartsGridLeft = 8490;  // twips
constexpr int kPartsGridTop = 240;    // twips

// The window's background: its colour sprinkled with small dots, seeded from the clock.
QPixmap DottedBackground(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(kBackColour);
    QPainter painter(&pixmap);
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    for (int i = 0; i < kDots; ++i) {
        // Each dot is a square 1 to 4 pixels wide, placed at random within the pixmap.
        const int x = random.bounded(size.width());
        const int y = random.bounded(size.height());
        const int w = 1 + random.bounded(4);
        painter.fillRect(x, y, w, w, kDotColour);
    }
    return pixmap;
}

QLabel* Caption(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The title picture `Imagelino`: a few bars cut into lengths beside the window's name.
QPixmap TitlePicture() {
    QPixmap pixmap(360, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor cuts[] = {QColor(70, 130, 180), QColor(100, 170, 120), QColor(210, 150, 70)};
    for (int bar = 0; bar < 3; ++bar) {
        int x = 2;
        const int y = 6 + bar * 11;
        // Each bar's four pieces add up to at most 80 pixels from x = 2, so the bars end before
        // the text at x = 96. Each piece is drawn 2 pixels short to leave a cut, and the last
        // piece is grey.
        const int lengths[3][4] = {{30, 22, 18, 10}, {26, 26, 20, 6}, {34, 20, 14, 12}};
        for (int piece = 0; piece < 4; ++piece) {
            painter.fillRect(x, y, lengths[bar][piece] - 2, 8,
                             piece == 3 ? QColor(190, 190, 190) : cuts[piece % 3]);
            x += lengths[bar][piece];
        }
    }
    QFont font(QStringLiteral("黑体"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 90, 110));
    painter.drawText(QRect(96, 0, 264, 44), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("条材下料优化"));
    return pixmap;
}

}  // namespace

frmLinos::frmLinos(QString databasePath, QString orgName, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      databasePath_(std::move(databasePath)),
      orgName_(std::move(orgName)),
      prompts_(prompts),
      clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("frmLinos"));
    setWindowTitle(QStringLiteral("条材套料优化方案"));
    setFixedSize(Px(kBarFormWidth), Px(kBarFormHeight));
    // Closing deletes the window, so a later OpenBarWindow finds no child and builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Made after setFixedSize, so the pixmap matches the window's final size.
    background_ = DottedBackground(size());
    parts_ = new BarPartsModel(db_, this);
    runner_ = new BarCalcRunner(this);
    BuildControls();
    BuildCommands();
    BuildNotice();
    connect(runner_, &BarCalcRunner::Finished, this, &frmLinos::OnCalculated);
    connect(parts_, &BarPartsModel::RowEdited, this, &frmLinos::EnableCalculate);
    // A change in the number of part records shows the new count, resizes the grid to fit it and
    // rechecks the calculate command.
    connect(parts_, &BarPartsModel::RecordCountChanged, this, [this](int count) {
        lljn_->setText(QString::number(count));
        SizePartsGrid();
        EnableCalculate();
    });
}

frmLinos::~frmLinos() = default;

void frmLinos::BuildControls() {
    navigator_ = new QWidget(this);
    navigator_->setObjectName(QStringLiteral("AdoRw"));
    navigator_->setGeometry(28, 14, 360, 26);
    auto* row = new QHBoxLayout(navigator_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each target maps the current index and the task count to the index to move to. With n tasks
    // the targets stay within 0 and n - 1; with no tasks, next and last give -1.
    const struct {
        const char* text;
        const char* tip;
        std::function<int(int, int)> target;
    } moves[] = {
        {"|◀", "第一个任务", [](int, int) { return 0; }},
        {"◀", "上一个任务", [](int at, int) { return std::max(0, at - 1); }},
        {"▶", "下一个任务", [](int at, int n) { return std::min(n - 1, at + 1); }},
        {"▶|", "最后一个任务", [](int, int n) { return n - 1; }},
    };
    position_ = new QLabel(navigator_);
    position_->setAlignment(Qt::AlignCenter);
    position_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #8ab;"));
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(navigator_);
        button->setText(QString::fromUtf8(moves[i].text));
        button->setToolTip(QString::fromUtf8(moves[i].tip));
        button->setFixedSize(30, 24);
        // Each button keeps its own copy of the target and reads the current index and the count
        // at the moment of the click.
        connect(button, &QToolButton::clicked, this,
                [this, target = moves[i].target] { MoveToTask(target(current_, TaskCount())); });
        row->addWidget(button);
        // The position label goes after the second button, between the backward and forward pairs,
        // and takes the spare width.
        if (i == 1) row->addWidget(position_, 1);
    }

    auto box = [this](const char* name, int x, int y, int w) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(x, y, w, 24);
        // Every box's events pass through this window's event filter first.
        edit->installEventFilter(this);
        return edit;
    };
    trwmc_ = box("TRwMC", 28, 48, 360);
    trwmc_->setToolTip(QStringLiteral("在这里可以修改下料任务的名称，修改后按“回车键”"));
    Caption(QStringLiteral("材料名称："), this, 28, 89);
    tclmc_ = box("Tclmc", 104, 84, 284);
    Caption(QStringLiteral("材料长度："), this, 28, 123);
    tclcd_ = box("Tclcd", 104, 118, 96);
    tclcd_->setAlignment(Qt::AlignRight);
    Caption(QStringLiteral("mm"), this, 204, 123);
    Caption(QStringLiteral("锯缝："), this, 240, 123);
    tsaw_ = box("TSaw", 282, 118, 72);
    tsaw_->setAlignment(Qt::AlignRight);
    tsaw_->setToolTip(
        QStringLiteral("在这里输入、编辑下料时的锯缝宽度，如采用剪切方法时锯缝为0。"));
    Caption(QStringLiteral("mm"), this, 358, 123);
    Caption(QStringLiteral("套裁零件种类："), this, 28, 158);
    lljn_ = new QLabel(this);
    lljn_->setObjectName(QStringLiteral("LLjN"));
    lljn_->setGeometry(118, 153, 40, 22);
    lljn_->setAlignment(Qt::AlignCenter);
    Caption(QStringLiteral("种"), this, 160, 158);
    // textEdited fires only on the user's edits, not on setText, so filling the boxes from a task
    // does not enable the calculate command.
    connect(tclcd_, &QLineEdit::textEdited, this, &frmLinos::EnableCalculate);
    connect(tsaw_, &QLineEdit::textEdited, this, &frmLinos::EnableCalculate);

    // The frame is made before the grid, so the grid, as a later sibling, stacks above it.
    // SizePartsGrid sets the frame around the grid.
    pLj_ = new QWidget(this);
    pLj_->setObjectName(QStringLiteral("PLj"));
    pLj_->setStyleSheet(QStringLiteral("#PLj { background: #5f9ea0; }"));
    dgLj_ = new BarPartsGrid(this);
    dgLj_->SetPartsModel(parts_);
    dgLj_->move(Px(kPartsGridLeft), Px(kPartsGridTop));

    imagelino_ = new QLabel(this);
    imagelino_->setObjectName(QStringLiteral("Imagelino"));
    static_cast<QLabel*>(imagelino_)->setPixmap(TitlePicture());
    imagelino_->setGeometry(Px(480), Px(kResultTop), 360, 44);

    pedHelp_ = new BarHelpPanel(this);
    // The panel spans 95% of the window's width from 2% in, and reaches from kHelpTop down to 600
    // twips above the window's bottom.
    pedHelp_->setGeometry(width() * 2 / 100, Px(kHelpTop), width() * 95 / 100,
                          Px(kBarFormHeight - kHelpTop - 600));

    pAns_ = new QWidget(this);
    pAns_->setObjectName(QStringLiteral("PAns"));
    pAns_->setStyleSheet(QStringLiteral("#PAns { background: #5f9ea0; }"));
    grAns_ = new BarResultView(this);
    // The result frame and grid stay hidden until a result is shown, and ResultShown reads that
    // state.
    pAns_->hide();
    grAns_->hide();
}

void frmLinos::BuildCommands() {
    // Picture and caption pairs in two columns beside the task fields.
    const struct {
        const char* picture;
        const char* label;
        const char* icon;
        const char* text;
        const char* tip;
    } commands[] = {
        {"Imagenew", "ComAddRw", "edit", "新建任务", "新建一个下料任务"},
        {"ImageDel", "ComDelRw", "stop", "删除任务", "删除当前的下料任务"},
        {"ComCalcu", "LabCalcu", "calc", "计算", "计算下料方案"},
        {"ImgPrint", "LabPrint", "printer", "打印", "打印下料方案计算结果的列表"},
        {"ComHelp", "LabHelp", "help", "说明", "软件使用方法说明"},
        {"ComExit", "LabExit", "exit", "退出", "退出条材下料"},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& c = commands[i];
        // Three commands stand in each row, 52 pixels apart from x = 410, and the two rows are 80
        // pixels apart from y = 14. Each caption sits 46 pixels under its picture.
        const int x = 410 + (i % 3) * 52;
        const int y = 14 + (i / 3) * 80;
        auto* picture = new ClickablePicture(QString::fromLatin1(c.picture),
                                             QString::fromLatin1(c.picture), this);
        picture->setPixmap(PanePicture(QString::fromLatin1(c.icon), 36));
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(x, y, 48, 44);
        picture->setToolTip(QString::fromUtf8(c.tip));
        picture->setCursor(Qt::PointingHandCursor);
        // The caption is built with the picture's name as its second argument, just as the picture
        // is, so the pair stands for one command.
        auto* label = new ClickablePicture(QString::fromLatin1(c.label),
                                           QString::fromLatin1(c.picture), this);
        label->setText(QString::fromUtf8(c.text));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(x - 4, y + 46, 56, 18);
        label->setToolTip(QString::fromUtf8(c.tip));
        label->setCursor(Qt::PointingHandCursor);
        if (QLatin1String(c.picture) == QLatin1String("ComCalcu")) comCalcu_ = picture;
        for (ClickablePicture* control : {picture, label}) {
            connect(control, &ClickablePicture::Clicked, this, &frmLinos::RunCommand);
            if (QLatin1String(c.picture) == QLatin1String("ImgPrint")) AddPrintMenu(control);
        }
    }
}

void frmLinos::AddPrintMenu(QWidget* control) {
    // The same preview and PDF choices as the panel documents, on a right click.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& at) {
        // The menu is offered only while a result grid is shown. A dismissed menu returns null,
        // which matches neither choice.
        if (grAns_->isHidden()) return;
        QMenu menu(control);
        QAction* preview = menu.addAction(QStringLiteral("打印预览..."));
        QAction* pdf = menu.addAction(QStringLiteral("保存为 PDF 文件..."));
        const QAction* chosen = menu.exec(control->mapToGlobal(at));
        if (chosen == preview) Print(PrintDestination::Preview);
        if (chosen == pdf) Print(PrintDestination::PdfFile);
    });
}

void frmLinos::BuildNotice() {
    picZZJS_ = new QWidget(this);
    picZZJS_->setObjectName(QStringLiteral("PicZZJS"));
    picZZJS_->setGeometry(250, 330, 300, 110);
    picZZJS_->setStyleSheet(QStringLiteral(
        "#PicZZJS { background: #fffbe8; border: 2px solid #5f9ea0; border-radius: 8px; }"));
    auto* icon = new QLabel(picZZJS_);
    icon->setPixmap(PanePicture(QStringLiteral("busy"), 40));
    icon->setGeometry(18, 20, 44, 44);
    auto* text = new QLabel(QStringLiteral("正在计算下料方案，请稍候……"), picZZJS_);
    text->setGeometry(72, 26, 220, 30);
    auto* stop = new QPushButton(QStringLiteral("停止计算"), picZZJS_);
    stop->setObjectName(QStringLiteral("QuitCalcu"));
    stop->setGeometry(110, 68, 90, 28);
    // The stop button only raises the runner's stop flag; the run then ends and reports through
    // Finished.
    connect(stop, &QPushButton::clicked, runner_, &BarCalcRunner::Stop);
    picZZJS_->hide();
    // The notice waits 500 ms and shows only if the run is still going, so a short calculation
    // never flashes it.
    noticeDelay_ = new QTimer(this);
    noticeDelay_->setSingleShot(true);
    noticeDelay_->setInterval(500);
    connect(noticeDelay_, &QTimer::timeout, this, [this] {
        if (runner_->Running()) {
            picZZJS_->raise();
            picZZJS_->show();
        }
    });
}

void frmLinos::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the stored pixmap is drawn, so the dots stay the same across repaints.
    painter.drawPixmap(0, 0, background_);
}

void frmLinos::SizePartsGrid() {
    const TwipsSize size = PartsGridSize(parts_->RecordCount());
    dgLj_->resize(Px(size.width), Px(size.height));
    // The frame is 2 pixels larger on each side, so it shows as a border around the resized grid.
    pLj_->setGeometry(dgLj_->x() - 2, dgLj_->y() - 2, dgLj_->width() + 4, dgLj_->height() + 4);
}

QLineEdit* frmLinos::TRwMC() const {
    return trwmc_;
}
QLineEdit* frmLinos::Tclmc() const {
    return tclmc_;
}
QLineEdit* frmLinos::Tclcd() const {
    return tclcd_;
}
QLineEdit* frmLinos::TSaw() const {
    return tsaw_;
}
QTableView* frmLinos::DgLj() const {
    return dgLj_;
}

const BarTaskRecord* frmLinos::Task() const {
    // Null when no task is current, as with current_ at -1 or an empty task list.
    return current_ >= 0 && current_ < TaskCount() ? &tasks_[current_] : nullptr;
}

bool frmLinos::CalculationRunning() const {
    return runner_->Running();
}

bool frmLinos::ResultShown() const {
    return !grAns_->isHidden();
}

void frmLinos::closeEvent(QCloseEvent* event) {
    // The open cell is committed first, so its text reaches the model before the fields are saved.
    // Abandon then waits for any worker thread and drops its result, so no Finished reaches a
    // window that is deleted on close.
    dgLj_->CommitOpenEditor();
    SaveAllFields();
    runner_->Abandon();
    event->accept();
}

}  // namespace mako68
