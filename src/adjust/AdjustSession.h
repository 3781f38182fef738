#pragma once
// One hand adjustment of a plan: the working copy, what the window shows as current (page,
// block, part, orientation, whether a block is selected), every editing command, the pointer
// gestures on the drawing and undo/redo of the working copy. Qt-free; the window only shows what
// this holds and passes on what the user does. Pages and blocks are numbered from 1.
//
// Every command keeps Q(i) = sum over pages of C(p, i) * S(p). A command that changes the copy
// is one undo step (a whole drag or band included); refusals leave the copy and the undo history
// alone and may carry a notice to show.

#include <optional>
#include <string>
#include <vector>

#include "adjust/PageGeometry.h"
#include "adjust/WorkingCopy.h"

namespace mako68 {

struct AdjustView {
    int page = 1;           // DJY
    int block = 1;          // DqQK
    int part = 0;           // DQLJ
    char orient = 'X';      // Bxy1
    bool selected = false;  // the marker Sd is shown; PutLJ is enabled
    friend bool operator==(const AdjustView&, const AdjustView&) = default;
};

struct Outcome {
    bool changed = false;        // the working copy changed
    std::string message;         // a notice for the user, empty when none
    bool askDeletePage = false;  // deleting the page's only block means deleting the page
};

// The outline that follows the pointer (drag outline or rubber band), in sheet mm.
struct Outline {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class AdjustSession {
public:
    explicit AdjustSession(const PlanModel& plan);

    const AdjustSheet& sheet() const { return sheet_; }
    const WorkingCopy& copy() const { return copy_; }
    // The plan as it was when the adjustment opened: the reference pages.
    const WorkingCopy& loaded() const { return loaded_; }
    const AdjustView& view() const { return view_; }
    int totalDemand() const { return totalDemand_; }
    int loadedSheets() const { return loadedSheets_; }
    // Highest part i with Q(i) < Di; 0 when every part is complete.
    int LastIncomplete() const;

    // The current page's blocks, their rectangles and conflict marks.
    std::vector<Block> Blocks() const;
    std::vector<MmRect> Rects() const;
    bool HasConflict() const;
    // The selected block's rectangle (the marker Sd), when one is shown.
    std::optional<MmRect> Marker() const;
    // The drag outline or rubber band (Sm) while a gesture runs.
    std::optional<Outline> PointerOutline() const;

    // Page turning. Every way but the first and last page refuses while the page has a conflict.
    Outcome TurnTo(int page);
    Outcome PreviousPage();  // page 1 wraps to P
    Outcome NextPage();      // page P wraps to 1
    void FirstPage();        // Home
    void LastPage();         // End
    void SelectBlock(int block);
    void PreviousBlock();
    void NextBlock();
    void ChoosePart(int part);

    // Block and page commands.
    Outcome AddColumn() { return Grow(true); }
    Outcome AddRow() { return Grow(false); }
    Outcome RemoveColumn() { return Shrink(true); }
    Outcome RemoveRow() { return Shrink(false); }
    Outcome Turn();
    Outcome PutPart();
    Outcome DeleteBlock();
    Outcome AddPage();
    // The question to ask before deleting the current page; none when it is the only page.
    std::optional<std::string> DeletePageQuestion() const;
    Outcome DeletePage();
    // New sheet count of the current page: lowered freely, raised only as far as no part on the
    // page exceeds its demand. A page without blocks keeps its count.
    Outcome SetSheets(int sheets);
    // Refusal of a new page when the copy holds as many pages as a plan can.
    std::optional<std::string> PageLimitRefusal() const;
    // Appends a page of the reference plan with 0 sheets and shows it.
    Outcome AppendReferencePage(const std::string& code, const KindArray& pieces);

    // Pointer gestures, positions in sheet mm.
    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    Outcome MouseUp(double x, double y);
    bool GestureRunning() const { return gesture_.down; }
    bool GestureMoved() const { return gesture_.moved; }
    // A rubber band is being drawn (the press was on free space).
    bool BandRunning() const { return gesture_.down && gesture_.drag == 0; }

    // Undo and redo restore the copy and what was current then.
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();
    // Changes between these two calls make one undo step (a sheet count dragged on its bar).
    void BeginStep();
    void EndStep();

private:
    // The copy and the view before a command.
    struct State {
        WorkingCopy copy;
        AdjustView view;
    };
    struct PageState {
        int page = 0;
        std::string code;
        std::int32_t sheets = 0;
        KindArray pieces{};
    };
    // One step of the history: the pages a command changed as they were (the whole copy when it
    // changed the page count), the placed counts and what was current.
    struct Step {
        std::optional<WorkingCopy> whole;
        std::vector<PageState> pages;
        KindArray placed{};
        AdjustView view;
    };
    struct Gesture {
        bool down = false;
        bool moved = false;
        double downX = 0;
        double downY = 0;
        MmPoint start;
        int hit = 0;
        int drag = 0;
        Outline outline;
    };

    Outcome Grow(bool column);
    Outcome Shrink(bool column);
    Outcome FinishDrag();
    Outcome FinishBand();
    void FollowPointer(double x, double y);
    // Records `before` as an undo step when the copy changed since.
    Outcome Commit(const State& before, Outcome outcome);
    State Snapshot() const { return {copy_, view_}; }
    // The current state of what `step` holds, for the way back.
    Step Capture(const Step& step) const;
    void Restore(const Step& step);
    // Moves one step from `from` to `to`, restoring it.
    bool Travel(std::vector<Step>& from, std::vector<Step>& to);
    // What showing the page does to the view: a current block out of range becomes 1, then the
    // block is shown.
    void ShowPage();
    void ShowBlock();
    std::string& CodeOfPage() { return copy_.code[view_.page]; }
    void WriteBlock(int block, const Block& b);
    void AddPieces(int page, int kind, int piecesPerSheet);

    AdjustSheet sheet_;
    WorkingCopy copy_;
    WorkingCopy loaded_;
    AdjustView view_;
    int totalDemand_ = 0;
    int loadedSheets_ = 0;
    Gesture gesture_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    bool compound_ = false;
    bool compoundRecorded_ = false;
};

}  // namespace mako68
