// frmManD: wiring the controls to the session and showing what it holds.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>

#include "adjust/AdjustFigures.h"
#include "adjust/AdjustTexts.h"
#include "adjust/windows/ClickLabel.h"
#include "adjust/windows/PageCanvas.h"
#include "adjust/windows/frmCKFA.h"
#include "adjust/windows/frmManD.h"
#include "core/NumberText.h"
#include "presentation/DrawingHelpers.h"

namespace mako68 {
namespace {

// Shown in the part figures on YPS whenever the placed count differs from the demand; an equal
// count is shown in black.
constexpr WinColor kShortColor = 0x000080;  // dark red: placed differs from the demand
// The sheet-count bar keeps this much room above the count.
constexpr int kSheetBarRoom = 200;
// Once the count reaches this cap the bar's maximum no longer grows with it.
constexpr int kSheetBarCap = 32000;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString Blank(double value) {
    return Text(NumberWithLeadingBlank(value));
}

}  // namespace

// Every command ends with the focus back on PT, so the keys that OnKey handles keep arriving
// through PageCanvas::keyReleased. The lambdas hold a reference to the session that session_ owns,
// which lives as long as the window.
void frmManD::Connect() {
    // The helper wraps any action in one clicked handler: run it, then give PT the focus.
    const auto button = [this](const char* name, auto&& run) {
        connect(control<QPushButton>(name), &QPushButton::clicked, this, [this, run] {
            run();
            pt_->setFocus();
        });
    };
    AdjustSession& s = *session_;
    button("Xadd", [this, &s] { Apply(s.AddColumn()); });
    button("Xdec", [this, &s] { Apply(s.RemoveColumn()); });
    button("Yadd", [this, &s] { Apply(s.AddRow()); });
    button("Ydec", [this, &s] { Apply(s.RemoveRow()); });
    button("Bxy", [this, &s] { Apply(s.Turn()); });
    button("PutLJ", [this, &s] { Apply(s.PutPart()); });
    button("ComDelQk", [this, &s] { Apply(s.DeleteBlock()); });
    button("ComAddNew", [this, &s] { Apply(s.AddPage()); });
    button("ComDelFa", [this] { AskDeletePage(); });
    button("GetCKY", [this] { OpenReference(); });
    // Confirm and Cancel close the window themselves, so they get no focus step.
    connect(control<QPushButton>("CommQuit"), &QPushButton::clicked, this, &frmManD::Confirm);
    connect(control<QPushButton>("CommESC"), &QPushButton::clicked, this, &frmManD::Cancel);

    // Refresh sets this bar's value itself, and refreshing_ keeps that echo from turning the page
    // a second time.
    connect(hDjY_, &QScrollBar::valueChanged, this, [this, &s](int page) {
        if (refreshing_) return;
        Apply(s.TurnTo(page));
    });
    // Selecting a block yields no Outcome, so there is no notice to show and only the display is
    // redrawn.
    connect(dqkH_, &QScrollBar::valueChanged, this, [this, &s](int block) {
        if (refreshing_) return;
        s.SelectBlock(block);
        Refresh();
        pt_->setFocus();
    });
    connect(ylksDecAdd_, &QScrollBar::valueChanged, this, &frmManD::OnSheetsChanged);
    // BeginStep and EndStep bracket a drag of the sheet-count slider, and the SetSheets calls that
    // valueChanged makes during the drag fall between them.
    connect(ylksDecAdd_, &QScrollBar::sliderPressed, this, [&s] { s.BeginStep(); });
    connect(ylksDecAdd_, &QScrollBar::sliderReleased, this, [this, &s] {
        s.EndStep();
        pt_->setFocus();
    });
    // On the three turner labels the left button steps back and any other button steps forward.
    const auto turner = [this](const char* name, auto back, auto forward) {
        connect(control<ClickLabel>(name), &ClickLabel::released, this,
                [this, back, forward](Qt::MouseButton b) {
                    b == Qt::LeftButton ? back() : forward();
                    pt_->setFocus();
                });
    };
    turner(
        "PicPage", [this, &s] { Apply(s.PreviousPage()); }, [this, &s] { Apply(s.NextPage()); });
    turner(
        "DJY", [this, &s] { Apply(s.PreviousPage()); }, [this, &s] { Apply(s.NextPage()); });
    turner(
        "DqQK",
        [this, &s] {
            s.PreviousBlock();
            Refresh();
        },
        [this, &s] {
            s.NextBlock();
            Refresh();
        });
    // Grid rows count from 0 and parts from 1, so a double click on row 0 chooses part 1; ShowPart
    // maps the part back with i - 1.
    connect(glj_, &QTableWidget::cellDoubleClicked, this, [this, &s](int row, int) {
        s.ChoosePart(row + 1);
        Refresh();
        pt_->setFocus();
    });

    connect(pt_, &PageCanvas::pressed, this, [this, &s](QPointF mm) {
        s.MouseDown(mm.x(), mm.y());
        Refresh();
    });
    // The drag hint is shown on every move, but the session only hears of moves while a gesture
    // runs.
    connect(pt_, &PageCanvas::moved, this, [this, &s](QPointF mm) {
        status_->setText(QString::fromStdString(adjust_text::kDragHint));
        if (!s.GestureRunning()) return;
        s.MouseMove(mm.x(), mm.y());
        Refresh();
    });
    // Only the release yields an Outcome, because it ends the gesture and may bring a notice or
    // the delete-page question.
    connect(pt_, &PageCanvas::released, this,
            [this, &s](QPointF mm) { Apply(s.MouseUp(mm.x(), mm.y())); });
    connect(pt_, &PageCanvas::keyReleased, this, &frmManD::OnKey);
}

void frmManD::OnKey(int key) {
    AdjustSession& s = *session_;
    switch (key) {
        case Qt::Key_PageUp:
            return Apply(s.PreviousPage());
        case Qt::Key_PageDown:
            return Apply(s.NextPage());
        // Jumping to the first or last page returns no Outcome, so the display is refreshed
        // directly.
        case Qt::Key_End:
            s.LastPage();
            return Refresh();
        case Qt::Key_Home:
            s.FirstPage();
            return Refresh();
        case Qt::Key_Left:
            return Apply(s.RemoveColumn());
        case Qt::Key_Up:
            return Apply(s.RemoveRow());
        case Qt::Key_Right:
            return Apply(s.AddColumn());
        case Qt::Key_Down:
            return Apply(s.AddRow());
        case Qt::Key_Insert:
            return Apply(s.AddPage());
        case Qt::Key_Delete:
            return Apply(s.DeleteBlock());
        default:
            return;
    }
}

void frmManD::OnSheetsChanged(int value) {
    if (refreshing_) return;
    Apply(session_->SetSheets(value));
    // During a drag the slider keeps the focus, and sliderReleased hands it back to PT.
    if (!ylksDecAdd_->isSliderDown()) pt_->setFocus();
}

void frmManD::Apply(const Outcome& outcome) {
    // The state is redrawn first, so a notice or question appears over the page it is about.
    Refresh();
    if (!outcome.message.empty()) Notice(outcome.message);
    if (outcome.askDeletePage) AskDeletePage();
}

void frmManD::Notice(const std::string& text) {
    if (host_.prompts) host_.prompts->Message(this, PromptTitle(), Text(text));
}

void frmManD::AskDeletePage() {
    const std::optional<std::string> question = session_->DeletePageQuestion();
    // If the session has no question, or there are no prompts to ask it with, nothing is deleted.
    if (!question || !host_.prompts) return;
    if (host_.prompts->Message(this, PromptTitle(), Text(*question), PromptButtons::YesNo,
                               PromptIcon::Question) == PromptAnswer::Yes) {
        // The deletion's own Outcome goes through Apply again, which may show a notice.
        Apply(session_->DeletePage());
    }
}

void frmManD::Undo() {
    if (session_->Undo()) Refresh();
}

void frmManD::Redo() {
    if (session_->Redo()) Refresh();
}

void frmManD::OpenReference() {
    // When the session refuses because of the page limit, the refusal is shown and no reference
    // window opens.
    if (const auto refusal = session_->PageLimitRefusal()) return Notice(*refusal);
    // ckfa_ is a QPointer and drops to null once the reference window is deleted, so a second
    // request reuses a live window and otherwise builds a new one.
    if (ckfa_) {
        ckfa_->raise();
        ckfa_->activateWindow();
        return;
    }
    ckfa_ = new frmCKFA(*session_, host_, this);
    connect(ckfa_, &frmCKFA::chosen, this, [this](const ReferencePage& page) {
        Apply(session_->AppendReferencePage(page.code, page.pieces));
    });
    ckfa_->show();
}

void frmManD::Confirm() {
    // Confirm and Cancel share this flag, so whichever runs first decides and every later call
    // does nothing, including one made during close().
    if (confirmed_) return;
    confirmed_ = true;
    if (host_.confirm) host_.confirm(session_->copy());
    close();
}

void frmManD::Cancel() {
    if (confirmed_) return;
    confirmed_ = true;
    if (host_.cancel) host_.cancel();
    close();
}

void frmManD::Refresh() {
    // The flag covers the setValue calls on the scroll bars, whose valueChanged handlers would
    // otherwise send the shown values back into the session.
    refreshing_ = true;
    ShowPage();
    ShowBlock();
    ShowPart();
    ShowCompletion();
    refreshing_ = false;
}

void frmManD::ShowPage() {
    const AdjustSession& s = *session_;
    const int p = s.view().page;
    const int pages = s.copy().pageCount;
    const std::vector<Block> blocks = s.Blocks();
    const std::vector<MmRect> rects = BlockRects(s.sheet(), blocks);
    const std::vector<bool> marks = ConflictMarks(s.sheet(), rects);
    std::vector<PageCanvas::Frame> frames;
    for (std::size_t b = 0; b < rects.size(); ++b) {
        // A block whose rectangle ConflictMarks flags is framed in the conflict colour instead of
        // the frame colour.
        frames.push_back({rects[b], marks[b] ? kConflictColor : kFrameColor, 3});
    }
    if (const std::optional<MmRect> marker = s.Marker()) {
        frames.push_back({*marker, kMarkerColor, 3});
    }
    pt_->setPage(CellsOf(s.sheet(), blocks), std::move(frames));
    std::optional<QRectF> outline;
    if (const std::optional<Outline> o = s.PointerOutline()) {
        outline = QRectF(o->left, o->top, o->width, o->height);
    }
    pt_->setOutline(outline);

    control<QLabel>("ZYS")->setText(QStringLiteral("共") + Blank(pages) + QStringLiteral(" 页"));
    control<QLabel>("DJY")->setText(QStringLiteral("第") + Blank(p) + QStringLiteral(" 页"));
    // The maximum is at least 1 so the bar keeps a valid range when the copy has no pages.
    hDjY_->setMaximum(std::max(pages, 1));
    hDjY_->setValue(p);
    // Sheet counts are read by page number, so only pages 1 to pages are read; any other page
    // shows 0.
    const int sheets = p >= 1 && p <= pages ? s.copy().sheets[p] : 0;
    control<QLabel>("YlKs")->setText(QString::number(sheets));
    // The maximum only grows, to the count plus 200: a count of 150 on a bar ending at 300 raises
    // the end to 350, while a count of 50 leaves it at 300.
    if (sheets < kSheetBarCap && sheets + kSheetBarRoom > ylksDecAdd_->maximum()) {
        ylksDecAdd_->setMaximum(sheets + kSheetBarRoom);
    }
    ylksDecAdd_->setValue(sheets);
    control<QLabel>("Zqks")->setText(QString::number(blocks.size()));
    dqkH_->setMaximum(std::max<int>(blocks.size(), 1));
    control<QLabel>("ClLyl")->setText(Text(PageUtilText(s)));
}

void frmManD::ShowBlock() {
    const AdjustSession& s = *session_;
    const std::optional<BlockFigures> f = CurrentBlockFigures(s);
    control<QLabel>("DqQK")->setText(QString::number(s.view().block));
    dqkH_->setValue(s.view().block);
    putLJ_->setEnabled(s.view().selected);
    // The early return leaves QnX and QnY as they were while the band is drawn.
    if (const std::optional<Outline> band = s.BandRunning() ? s.PointerOutline() : std::nullopt) {
        // While a band is drawn its corner and size stand in the block's place.
        const auto whole = [](double v) { return QString::number(RoundHalfEven(v)); };
        control<QLabel>("Qx0")->setText(whole(band->left));
        control<QLabel>("Qy0")->setText(whole(band->top));
        control<QLabel>("Qx")->setText(whole(band->width));
        control<QLabel>("Qy")->setText(whole(band->height));
        return;
    }
    // Without figures for a current block, the block labels keep their previous text.
    if (!f) return;
    control<QLabel>("Qx0")->setText(QString::number(f->rect.left));
    control<QLabel>("Qy0")->setText(QString::number(f->rect.top));
    control<QLabel>("Qx")->setText(QString::number(f->rect.width));
    control<QLabel>("Qy")->setText(QString::number(f->rect.height));
    control<QLabel>("QnX")->setText(QString::number(f->columns));
    control<QLabel>("QnY")->setText(QString::number(f->rows));
}

void frmManD::ShowPart() {
    const AdjustSession& s = *session_;
    const QString orient(QChar::fromLatin1(s.view().orient));
    control<QLabel>("Bxy1")->setText(orient);
    bxy_->setText(orient);
    // The button stands upright while it shows a turned part.
    bxy_->setFixedSize(orient == u'Y' ? bxySize_.transposed() : bxySize_);
    const std::optional<PartFigures> f = CurrentPartFigures(s);
    if (!f) return;
    const int i = s.view().part;
    control<QLabel>("DQLJ")->setText(QString::number(i));
    control<QLabel>("Xlj")->setText(QString::number(f->length));
    control<QLabel>("Ylj")->setText(QString::number(f->width));
    control<QLabel>("XQL")->setText(QStringLiteral("(") + QString::number(f->demand) + u')');
    auto* yps = control<QLabel>("YPS");
    yps->setText(QString::number(f->placed));
    SetTextColor(yps, f->placed == f->demand ? 0x000000 : kShortColor);
    // Row i - 1 is kept between the grid's top row and three rows below it: with the top at 0,
    // part 6 (row 5) moves the top to 2; with the top at 2, part 1 (row 0) moves it to 0.
    glj_->setCurrentCell(i - 1, 0);
    QScrollBar* rows = glj_->verticalScrollBar();
    const int top = rows->value();
    if (i - 1 > top + 3) rows->setValue(i - 1 - 3);
    if (i - 1 < top) rows->setValue(i - 1);
}

void frmManD::ShowCompletion() {
    const Completion c = CompletionOf(*session_);
    control<QLabel>("Ywc")->setText(Text(c.text));
    pyWc_->setValue(c.bar);
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
        // Column 4 of each part's row shows its placed text; c.placed holds one entry per row,
        // from row 0.
        glj_->item(static_cast<int>(i), 4)->setText(Text(c.placed[i]));
    }
}

}  // namespace mako68
