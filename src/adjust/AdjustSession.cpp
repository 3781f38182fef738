/*
 * Carries out the session's page, block, part, sheet-count and undo commands on a working copy
 * whose pages store blocks as fixed-length code strings. An editing command takes a Snapshot,
 * edits the current page's code with WriteBlock or erase, keeps copy_.placed in step with the
 * per-page piece counts through AddPieces, refreshes the view with ShowPage and hands the snapshot
 * to Commit. Commit turns the snapshot into an undo step that holds only the pages that changed,
 * or the whole copy when the page count changed. Undo and Redo move steps between the two stacks
 * through Capture and Restore, and BeginStep/EndStep merge several commits into one step.
 */
#include "adjust/AdjustSession.h"

#include <algorithm>
#include <cstdlib>

#include "adjust/AdjustTexts.h"

namespace mako68 {
namespace {

// Kind indices are 1-based, so 0 and anything past kMaxKinds are turned away before AddPieces or
// Grow index a per-kind array.
bool ValidKind(int i) {
    return i >= 1 && i <= kMaxKinds;
}

}  // namespace

// loaded_ is copied from copy_, which works because copy_ is declared before loaded_. With no
// pages the page becomes 0, so Blocks is empty and ShowPage leaves nothing selected.
AdjustSession::AdjustSession(const PlanModel& plan)
    : sheet_(SheetOf(plan)), copy_(LoadWorkingCopy(plan)), loaded_(copy_) {
    for (int i = 1; i <= sheet_.kinds; ++i) totalDemand_ += sheet_.qty[i];
    for (int p = 1; p <= copy_.pageCount; ++p) loadedSheets_ += copy_.sheets[p];
    if (copy_.pageCount == 0) view_.page = 0;
    ShowPage();
}

// Scanning from the highest kind down makes the first short kind found the highest one; with kinds
// 1 to 3 and only kind 2 short, the result is 2.
int AdjustSession::LastIncomplete() const {
    for (int i = sheet_.kinds; i >= 1; --i) {
        if (copy_.placed[i] < sheet_.qty[i]) return i;
    }
    return 0;
}

// Decoded afresh from the page's code string on every call, so an edit made by WriteBlock shows up
// at once; a page out of range has no blocks.
std::vector<Block> AdjustSession::Blocks() const {
    if (view_.page < 1 || view_.page > copy_.pageCount) return {};
    return DecodePageCode(copy_.code[view_.page]);
}

std::vector<MmRect> AdjustSession::Rects() const {
    return BlockRects(sheet_, Blocks());
}

bool AdjustSession::HasConflict() const {
    for (const bool marked : ConflictMarks(sheet_, Rects())) {
        if (marked) return true;
    }
    return false;
}

std::optional<MmRect> AdjustSession::Marker() const {
    const std::vector<MmRect> rects = Rects();
    if (!view_.selected || view_.block < 1 || view_.block > static_cast<int>(rects.size())) {
        return std::nullopt;
    }
    return rects[view_.block - 1];
}

// An out-of-range current block falls back to 1, for example after a page turn or a deletion.
void AdjustSession::ShowPage() {
    const int n = static_cast<int>(Blocks().size());
    if (view_.block < 1 || view_.block > n) view_.block = 1;
    ShowBlock();
}

// When the block's kind is not a part, the selection is still shown but the current part and
// orientation keep their old values. Y survives only for a Y block of a Free kind.
void AdjustSession::ShowBlock() {
    const std::vector<Block> blocks = Blocks();
    const int n = static_cast<int>(blocks.size());
    if (n < 1 || view_.block < 1 || view_.block > n) {
        view_.selected = false;
        return;
    }
    view_.selected = true;
    const Block& b = blocks[view_.block - 1];
    if (!sheet_.IsPart(b.kind)) return;
    view_.part = b.kind;
    view_.orient = b.orient == 'Y' && sheet_.Free(b.kind) ? 'Y' : 'X';
}

// Turning changes only the view, so it is never committed. A conflict on the page being left
// blocks the turn and returns the conflict notice.
Outcome AdjustSession::TurnTo(int page) {
    if (page < 1 || page > copy_.pageCount || page == view_.page) return {};
    if (HasConflict()) return {false, adjust_text::kConflict};
    view_.page = page;
    ShowPage();
    return {};
}

Outcome AdjustSession::PreviousPage() {
    return TurnTo(view_.page > 1 ? view_.page - 1 : copy_.pageCount);
}

Outcome AdjustSession::NextPage() {
    return TurnTo(view_.page < copy_.pageCount ? view_.page + 1 : 1);
}

// Unlike TurnTo, this does not check for a conflict.
void AdjustSession::FirstPage() {
    if (copy_.pageCount < 1) return;
    view_.page = 1;
    ShowPage();
}

void AdjustSession::LastPage() {
    if (copy_.pageCount < 1) return;
    view_.page = copy_.pageCount;
    ShowPage();
}

void AdjustSession::SelectBlock(int block) {
    const int n = static_cast<int>(Blocks().size());
    if (block < 1 || block > n) return;
    view_.block = block;
    ShowBlock();
}

// On an empty page n is 0, so SelectBlock(0) is ignored.
void AdjustSession::PreviousBlock() {
    const int n = static_cast<int>(Blocks().size());
    SelectBlock(view_.block > 1 ? view_.block - 1 : n);
}

void AdjustSession::NextBlock() {
    const int n = static_cast<int>(Blocks().size());
    SelectBlock(view_.block < n ? view_.block + 1 : 1);
}

// Orientation Y is kept only when the new part is Free; in every other case it becomes X.
void AdjustSession::ChoosePart(int part) {
    if (!sheet_.IsPart(part)) return;
    view_.part = part;
    if (!(view_.orient == 'Y' && sheet_.Free(part))) view_.orient = 'X';
}

// Block b takes kBlockCodeLength characters starting at (b - 1) * kBlockCodeLength; block 3 starts
// at 2 * kBlockCodeLength. A BlockCode of another length would shift every later block.
void AdjustSession::WriteBlock(int block, const Block& b) {
    CodeOfPage().replace(static_cast<std::size_t>(block - 1) * kBlockCodeLength, kBlockCodeLength,
                         BlockCode(b));
}

// placed counts pieces over all sheets, so a per-sheet change is multiplied by the page's sheet
// count. For example, +2 on a page of 3 sheets adds 6 to placed and 2 to the page's pieces;
// negative values take pieces away.
void AdjustSession::AddPieces(int page, int kind, int piecesPerSheet) {
    if (!ValidKind(kind)) return;
    copy_.placed[kind] += piecesPerSheet * copy_.sheets[page];
    copy_.pieces[page][kind] += piecesPerSheet;
}

// A new column adds one piece per row (ny) and a new row adds one per column (nx), on every sheet
// of the page.
Outcome AdjustSession::Grow(bool column) {
    const std::vector<Block> blocks = Blocks();
    const int b = view_.block;
    if (!view_.selected || b < 1 || b > static_cast<int>(blocks.size())) return {};
    Block blk = blocks[b - 1];
    const FitLimits limits = FitLimitsOf(sheet_, blk);
    // The shown count is never below 1, and the limit is checked against what is shown.
    const int shown = std::max(column ? blk.nx : blk.ny, 1);
    if (shown >= (column ? limits.columns : limits.rows)) return {};
    const int i = blk.kind;
    if (!ValidKind(i)) return {};
    if (copy_.placed[i] == sheet_.qty[i]) return {false, adjust_text::PartComplete(i)};
    const int added = column ? blk.ny : blk.nx;
    // Refused when the added pieces would push placed past the demand. For example, with nx 2, ny
    // 3, 4 sheets and adding a column, placed rises by 3 * 4 = 12, so it needs placed + 12 <= qty.
    if (sheet_.qty[i] < added * copy_.sheets[view_.page] + copy_.placed[i]) {
        return {false, adjust_text::PartOverplaced(i)};
    }
    const State before = Snapshot();
    AddPieces(view_.page, i, added);
    (column ? blk.nx : blk.ny) += 1;
    WriteBlock(b, blk);
    ShowPage();
    return Commit(before, {});
}

// Never shrinks below one line. No demand check is needed, since shrinking only lowers placed.
Outcome AdjustSession::Shrink(bool column) {
    const std::vector<Block> blocks = Blocks();
    const int b = view_.block;
    if (!view_.selected || b < 1 || b > static_cast<int>(blocks.size())) return {};
    Block blk = blocks[b - 1];
    if ((column ? blk.nx : blk.ny) <= 1) return {};
    const State before = Snapshot();
    AddPieces(view_.page, blk.kind, -(column ? blk.ny : blk.nx));
    (column ? blk.nx : blk.ny) -= 1;
    WriteBlock(b, blk);
    ShowPage();
    return Commit(before, {});
}

// Acts on the selected block's kind, or else on the current part. A kind with a nonzero fixed flag
// forces X and records nothing.
Outcome AdjustSession::Turn() {
    const std::vector<Block> blocks = Blocks();
    const int b = view_.block;
    const bool onBlock = view_.selected && b >= 1 && b <= static_cast<int>(blocks.size());
    const int i = onBlock ? blocks[b - 1].kind : view_.part;
    if (i < 0 || i > kMaxKinds || sheet_.fixed[i] != 0) {
        view_.orient = 'X';
        return {};
    }
    // Without a selected block only the view's orientation flips, and nothing is committed.
    view_.orient = view_.orient == 'X' ? 'Y' : 'X';
    if (!onBlock) return {};
    const State before = Snapshot();
    Block blk = blocks[b - 1];
    // The turned block is cut back to a single cell, so every piece but one per sheet is taken
    // back from placed.
    AddPieces(view_.page, blk.kind, -(blk.Pieces() - 1));
    blk.orient = view_.orient;
    blk.nx = blk.ny = 1;
    WriteBlock(b, blk);
    ShowPage();
    return Commit(before, {});
}

// Replaces the current block's pieces with one unturned piece of the current part. The old block's
// pieces are removed, a 1x1 X block is written, and one piece per sheet is added.
Outcome AdjustSession::PutPart() {
    const std::vector<Block> blocks = Blocks();
    const int n = static_cast<int>(blocks.size());
    if (view_.block < 1 || n < 1) return {};
    const int i = view_.part;
    if (!sheet_.IsPart(i)) return {};
    const std::int32_t s = copy_.sheets[view_.page];
    if (copy_.placed[i] == sheet_.qty[i]) return {false, adjust_text::PartComplete(i)};
    // A page of 0 sheets has no share of any part to give.
    if (s < 1 || (sheet_.qty[i] - copy_.placed[i]) / s < 1) {
        return {false, adjust_text::PartShort(i, s)};
    }
    const State before = Snapshot();
    // A current block past the last one is clamped to the last.
    const int b = std::min(view_.block, n);
    view_.block = b;
    Block blk = blocks[b - 1];
    AddPieces(view_.page, blk.kind, -blk.Pieces());
    blk.kind = i;
    blk.orient = 'X';
    blk.nx = blk.ny = 1;
    WriteBlock(b, blk);
    AddPieces(view_.page, i, 1);
    ShowPage();
    return Commit(before, {});
}

Outcome AdjustSession::DeleteBlock() {
    const std::vector<Block> blocks = Blocks();
    const int n = static_cast<int>(blocks.size());
    if (n == 0) return {};
    // A lone block is never erased here. The outcome asks to delete the page instead, but only
    // when there is another page.
    if (n == 1) return {false, {}, DeletePageQuestion().has_value()};
    int b = view_.block;
    if (b <= 0) return {};
    b = std::min(b, n);
    const State before = Snapshot();
    AddPieces(view_.page, blocks[b - 1].kind, -blocks[b - 1].Pieces());
    // Erasing the code slice renumbers the later blocks down by one. The current block keeps its
    // number, or becomes the new last block: deleting block 4 of 4 leaves block 3 current.
    CodeOfPage().erase(static_cast<std::size_t>(b - 1) * kBlockCodeLength, kBlockCodeLength);
    view_.block = std::min(b, n - 1);
    ShowPage();
    return Commit(before, {});
}

std::optional<std::string> AdjustSession::PageLimitRefusal() const {
    if (copy_.pageCount >= sheet_.maxPages) return adjust_text::kPageLimit;
    return std::nullopt;
}

// The new page starts on 1 sheet with one unturned piece at the origin. That piece is the current
// part, unless that is no part or is complete, in which case it is the highest incomplete kind.
Outcome AdjustSession::AddPage() {
    const int last = LastIncomplete();
    if (last == 0) return {false, adjust_text::kAllPlaced};
    if (const auto refusal = PageLimitRefusal()) return {false, *refusal};
    const State before = Snapshot();
    const int p = AppendPage(copy_);
    int i = view_.part;
    if (!sheet_.IsPart(i) || copy_.placed[i] == sheet_.qty[i]) i = last;
    view_.part = i;
    copy_.code[p] = BlockCode({i, 'X', 1, 1, 0, 0});
    copy_.sheets[p] = 1;
    AddPieces(p, i, 1);
    view_.block = 1;
    ShowBlock();
    // If TurnTo refuses because the page being left has a conflict, the new page is still kept and
    // committed, and the notice is returned.
    Outcome outcome = TurnTo(p);
    return Commit(before, outcome);
}

std::optional<std::string> AdjustSession::DeletePageQuestion() const {
    if (copy_.pageCount <= 1) return std::nullopt;
    return adjust_text::DeletePage(view_.page);
}

Outcome AdjustSession::DeletePage() {
    if (copy_.pageCount <= 1 || view_.page < 1 || view_.page > copy_.pageCount) return {};
    const State before = Snapshot();
    const int p = view_.page;
    // The page's pieces are taken back from placed before the page goes, so the sum over the
    // remaining pages still matches.
    for (int i = 1; i <= kMaxKinds; ++i) AddPieces(p, i, -copy_.pieces[p][i]);
    RemovePage(copy_, p);
    if (view_.page > copy_.pageCount) view_.page = copy_.pageCount;
    ShowPage();
    return Commit(before, {});
}

// A negative count is treated as 0. The view is not refreshed, since the blocks stay the same.
Outcome AdjustSession::SetSheets(int sheets) {
    if (Blocks().empty()) return {};
    const int p = view_.page;
    const std::int32_t old = copy_.sheets[p];
    const std::int32_t wanted = std::max(sheets, 0);
    if (wanted == old) return {};
    const State before = Snapshot();
    KindArray& c = copy_.pieces[p];
    if (wanted < old) {
        const std::int32_t d = old - wanted;
        for (int i = 1; i <= kMaxKinds; ++i) copy_.placed[i] -= d * c[i];
        copy_.sheets[p] = wanted;
    } else {
        // d shrinks until every kind on the page fits its demand. For example, with 2 pieces per
        // sheet, placed 6, qty 10 and +3 asked: 6 + 6 = 12 is too many, so d becomes 2 and 6 + 4 =
        // 10 fits. If d reaches 0, nothing changes and Commit records nothing.
        std::int32_t d = wanted - old;
        for (int i = 1; i <= kMaxKinds; ++i) {
            while (d > 0 && c[i] > 0 && copy_.placed[i] + d * c[i] > sheet_.qty[i]) --d;
        }
        if (d > 0) {
            for (int i = 1; i <= kMaxKinds; ++i) copy_.placed[i] += d * c[i];
            copy_.sheets[p] = old + d;
        }
    }
    return Commit(before, {});
}

// placed is left alone, so the page's pieces count only once its sheet count is raised.
Outcome AdjustSession::AppendReferencePage(const std::string& code, const KindArray& pieces) {
    if (const auto refusal = PageLimitRefusal()) return {false, *refusal};
    const State before = Snapshot();
    const int p = AppendPage(copy_);
    copy_.code[p] = code;
    copy_.pieces[p] = pieces;
    view_.page = p;
    ShowPage();
    return Commit(before, {});
}

// An unchanged copy returns the outcome untouched and leaves the history alone. Otherwise a new
// step is pushed, unless a group has already recorded one, and a new step clears redo.
Outcome AdjustSession::Commit(const State& before, Outcome outcome) {
    if (copy_ == before.copy) return outcome;
    outcome.changed = true;
    const bool extend = compound_ && compoundRecorded_ && !undo_.empty();
    if (!extend) {
        undo_.push_back({std::nullopt, {}, before.copy.placed, before.view});
        redo_.clear();
        compoundRecorded_ = compound_;
    }
    Step& step = undo_.back();
    if (step.whole) return outcome;
    // Pages recorded earlier in the same group are patched back into `before`, so a whole step
    // still returns to the state from before the group began.
    if (before.copy.pageCount != copy_.pageCount) {
        // Pages were added or removed: only the whole copy says how to go back, as it was when
        // the step began.
        WorkingCopy start = before.copy;
        for (const PageState& s : step.pages) {
            start.code[s.page] = s.code;
            start.sheets[s.page] = s.sheets;
            start.pieces[s.page] = s.pieces;
        }
        start.placed = step.placed;
        step.whole = std::move(start);
        step.pages.clear();
        return outcome;
    }
    // Only the first-seen old state of each page is kept, so later commits in a group never
    // overwrite what the step restores.
    for (int p = 1; p <= copy_.pageCount; ++p) {
        const bool same = copy_.code[p] == before.copy.code[p] &&
                          copy_.sheets[p] == before.copy.sheets[p] &&
                          copy_.pieces[p] == before.copy.pieces[p];
        const bool held = std::any_of(step.pages.begin(), step.pages.end(),
                                      [p](const PageState& s) { return s.page == p; });
        if (!same && !held) {
            step.pages.push_back(
                {p, before.copy.code[p], before.copy.sheets[p], before.copy.pieces[p]});
        }
    }
    return outcome;
}

// Reads the current state of exactly the pages the step holds, or the whole copy, so the reverse
// step overwrites just what Restore is about to change.
AdjustSession::Step AdjustSession::Capture(const Step& step) const {
    Step now{std::nullopt, {}, copy_.placed, view_};
    if (step.whole) {
        now.whole = copy_;
        return now;
    }
    for (const PageState& s : step.pages) {
        now.pages.push_back(
            {s.page, copy_.code[s.page], copy_.sheets[s.page], copy_.pieces[s.page]});
    }
    return now;
}

// The gesture is cleared, so a MouseUp after an undo finishes no drag or band against the restored
// pages.
void AdjustSession::Restore(const Step& step) {
    if (step.whole) copy_ = *step.whole;
    for (const PageState& s : step.pages) {
        copy_.code[s.page] = s.code;
        copy_.sheets[s.page] = s.sheets;
        copy_.pieces[s.page] = s.pieces;
    }
    copy_.placed = step.placed;
    view_ = step.view;
    gesture_ = {};
    ShowPage();
}

// Capture has to run before Restore, since it reads the copy that Restore replaces.
bool AdjustSession::Travel(std::vector<Step>& from, std::vector<Step>& to) {
    if (from.empty()) return false;
    const Step step = std::move(from.back());
    from.pop_back();
    to.push_back(Capture(step));
    Restore(step);
    return true;
}

// compoundRecorded_ starts false so that the group's first real change pushes a fresh step; later
// commits extend it.
void AdjustSession::BeginStep() {
    compound_ = true;
    compoundRecorded_ = false;
}

// The group's step is compared with the state now: the whole copy for a whole step, and otherwise
// the placed counts and each held page.
void AdjustSession::EndStep() {
    // A group that came back to where it began leaves no step.
    if (compoundRecorded_ && !undo_.empty()) {
        const Step& step = undo_.back();
        const Step now = Capture(step);
        const bool back =
            step.whole ? *step.whole == *now.whole
                       : step.placed == now.placed &&
                             std::equal(step.pages.begin(), step.pages.end(), now.pages.begin(),
                                        [](const PageState& a, const PageState& b) {
                                            return a.code == b.code && a.sheets == b.sheets &&
                                                   a.pieces == b.pieces;
                                        });
        if (back) undo_.pop_back();
    }
    compound_ = false;
    compoundRecorded_ = false;
}

bool AdjustSession::Undo() {
    return Travel(undo_, redo_);
}

bool AdjustSession::Redo() {
    return Travel(redo_, undo_);
}

}  // namespace mako68
