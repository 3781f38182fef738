// The pointer gestures of the adjustment: a click selects, a drag moves a block to the nearest
// free reference point, a rubber band on free space makes a one-piece block there.

#include <cmath>
#include <cstdlib>

#include "adjust/AdjustSession.h"
#include "adjust/AdjustTexts.h"
#include "core/NumberText.h"

namespace mako68 {
namespace {

// Beyond this share of the sheet a dropped outline is given up.
constexpr double kDropLimit = 0.98;
// A pointer that moved no farther than this (mm, along x or y) clicked.
constexpr int kMoveThreshold = 10;

MmPoint Rounded(double x, double y) {
    return {static_cast<std::int32_t>(RoundHalfEven(x)),
            static_cast<std::int32_t>(RoundHalfEven(y))};
}

}  // namespace

std::optional<Outline> AdjustSession::PointerOutline() const {
    if (!gesture_.down) return std::nullopt;
    return gesture_.outline;
}

void AdjustSession::MouseDown(double x, double y) {
    const std::vector<MmRect> rects = Rects();
    gesture_ = {};
    gesture_.down = true;
    gesture_.downX = x;
    gesture_.downY = y;
    gesture_.start = Rounded(x, y);
    gesture_.hit = HitBlock(rects, x, y);
    if (gesture_.hit > 0) {
        SelectBlock(gesture_.hit);
        gesture_.drag = gesture_.hit;
        const MmRect& r = rects[gesture_.hit - 1];
        gesture_.outline = {double(r.left), double(r.top), double(r.width), double(r.height)};
    } else {
        gesture_.outline = {x, y, 0, 0};
        view_.selected = false;
    }
}

void AdjustSession::FollowPointer(double x, double y) {
    const std::int64_t dx = RoundHalfEven(x - gesture_.start.x);
    const std::int64_t dy = RoundHalfEven(y - gesture_.start.y);
    if (std::llabs(dx) > kMoveThreshold || std::llabs(dy) > kMoveThreshold) gesture_.moved = true;
    Outline& o = gesture_.outline;
    if (gesture_.drag > 0) {
        const std::vector<MmRect> rects = Rects();
        if (gesture_.drag > static_cast<int>(rects.size())) return;
        const MmRect& from = rects[gesture_.drag - 1];
        o.left = std::min(std::max(double(from.left + dx), 0.0), double(sheet_.le) - o.width);
        o.top = std::min(std::max(double(from.top + dy), 0.0), double(sheet_.we) - o.height);
    } else {
        // The band always spans from the press point to the pointer, whichever way it went.
        o.left = dx < 0 ? x : gesture_.downX;
        o.top = dy < 0 ? y : gesture_.downY;
        o.width = double(std::llabs(dx));
        o.height = double(std::llabs(dy));
    }
}

void AdjustSession::MouseMove(double x, double y) {
    if (gesture_.down) FollowPointer(x, y);
}

Outcome AdjustSession::MouseUp(double x, double y) {
    if (!gesture_.down) return {};
    if (gesture_.moved) FollowPointer(x, y);
    Outcome outcome;
    const Outline& o = gesture_.outline;
    if (o.left > kDropLimit * sheet_.le || o.top > kDropLimit * sheet_.we) {
        // dropped
    } else if (gesture_.moved && gesture_.drag > 0) {
        outcome = FinishDrag();
    } else if (gesture_.moved) {
        outcome = FinishBand();
    } else {
        view_.selected = gesture_.hit > 0;
    }
    gesture_ = {};
    return outcome;
}

Outcome AdjustSession::FinishDrag() {
    const std::vector<MmRect> rects = Rects();
    const int d = gesture_.drag;
    if (d > static_cast<int>(rects.size())) return {};
    const MmPoint corner = NearP(sheet_, rects, gesture_.outline.left, gesture_.outline.top, d);
    if (corner.x > kDropLimit * sheet_.le || corner.y > kDropLimit * sheet_.we) return {};
    if (CornerTaken(rects, corner)) return {};
    const State before = Snapshot();
    Block blk = Blocks()[d - 1];
    blk.x = corner.x;
    blk.y = corner.y;
    WriteBlock(d, blk);
    view_.block = d;
    ShowPage();
    return Commit(before, {});
}

Outcome AdjustSession::FinishBand() {
    const std::vector<MmRect> rects = Rects();
    const MmPoint corner = NearP(sheet_, rects, gesture_.outline.left, gesture_.outline.top, 0);
    const std::int32_t roomRight = sheet_.le - corner.x;
    const std::int32_t roomBelow = sheet_.we - corner.y;
    const std::int32_t s = copy_.sheets[view_.page];
    int chosen = 0;
    for (int i = 1; s > 0 && i <= sheet_.kinds && chosen == 0; ++i) {
        if ((sheet_.qty[i] - copy_.placed[i]) / s < 1) continue;
        if (roomRight >= sheet_.lenK[i] && roomBelow >= sheet_.widK[i]) {
            chosen = i;
            view_.orient = 'X';
        } else if (sheet_.Free(i) && roomRight >= sheet_.widK[i] && roomBelow >= sheet_.lenK[i]) {
            chosen = i;
            view_.orient = 'Y';
        }
    }
    if (chosen == 0) {
        view_.selected = false;
        return {false, LastIncomplete() > 0 ? adjust_text::kNothingFits : adjust_text::kAllPlaced};
    }
    const State before = Snapshot();
    view_.part = chosen;
    // Written unturned even when only the turned piece fits: the user turns it with Bxy.
    AppendBlockCode(CodeOfPage(), {chosen, 'X', 1, 1, corner.x, corner.y});
    AddPieces(view_.page, chosen, 1);
    view_.block = static_cast<int>(rects.size()) + 1;
    ShowPage();
    return Commit(before, {});
}

}  // namespace mako68
