// Random plans and random command sequences: the bookkeeping stays exact, every page code stays
// readable, and undoing every step gives back the loaded copy.

#include <gtest/gtest.h>

#include <random>

#include "../AdjustFixtures.h"
#include "adjust/AdjustSession.h"
#include "adjust/ReferencePages.h"

namespace mako68 {
namespace {

// Builds a random plan on a 2440 x 1220 sheet with one to six kinds, one to five pages of one to
// four blocks, and zero to five sheets a page. Kinds are indexed from 1, hence kinds[kind - 1]. A
// kind whose fourth field is set only gets 'X' blocks.
PlanModel RandomPlan(std::mt19937& rng) {
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    std::vector<test::TestKind> kinds(pick(1, 6));
    for (test::TestKind& k : kinds) k = {pick(50, 600), pick(50, 400), 0, pick(0, 1)};
    std::vector<test::TestPage> pages(pick(1, 5));
    for (test::TestPage& page : pages) {
        const int blocks = pick(1, 4);
        for (int b = 0; b < blocks; ++b) {
            const int kind = pick(1, static_cast<int>(kinds.size()));
            const char orient = kinds[kind - 1].fixed ? 'X' : "XY"[pick(0, 1)];
            page.blocks.push_back(
                {kind, orient, pick(1, 4), pick(1, 3), pick(0, 1500), pick(0, 800)});
        }
        page.sheets = pick(0, 5);
    }
    PlanModel plan = test::AdjustPlanOf(2440, 1220, kinds, pages);
    // Every quantity starts at zero and grows here by pieces per sheet times sheets, so the demand
    // covers at least what the loaded plan places.
    for (int p = 1; p <= plan.PageCount; ++p) {
        for (int j = 1; j <= plan.PartKinds; ++j) {
            plan.PartQty[j] += plan.PagePieces[p][j] * plan.PageSheets[p];
        }
    }
    // Up to twelve spare parts per kind leave work for the commands that add pieces, bands and
    // reference pages.
    for (int j = 1; j <= plan.PartKinds; ++j) plan.PartQty[j] += pick(0, 12);
    plan.MaxPages = 8;
    return plan;
}

// Runs one random command, or one time in ten a group of one to three commands between BeginStep
// and EndStep so that they undo as one step. The grouped flag keeps groups from nesting.
void RunRandomCommand(AdjustSession& s, std::mt19937& rng, bool grouped = false) {
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    if (!grouped && pick(0, 9) == 0) {
        // A few commands taken back as one step.
        s.BeginStep();
        for (int n = pick(1, 3); n > 0; --n) RunRandomCommand(s, rng, true);
        s.EndStep();
        return;
    }
    // Pointer coordinates reach 20 mm beyond every edge of the sheet and may end in .5, so
    // gestures also start off the sheet and between millimetres.
    const auto x = [&] { return double(pick(-20, 2460)) + 0.5 * pick(0, 1); };
    const auto y = [&] { return double(pick(-20, 1240)) + 0.5 * pick(0, 1); };
    // Cases 15 to 17 all fall to the default branch, so a pointer gesture is drawn three times in
    // eighteen.
    switch (pick(0, 17)) {
        case 0:
            s.AddColumn();
            break;
        case 1:
            s.AddRow();
            break;
        case 2:
            s.RemoveColumn();
            break;
        case 3:
            s.RemoveRow();
            break;
        case 4:
            s.Turn();
            break;
        case 5:
            s.PutPart();
            break;
        case 6:
            // Answers the delete-page question with yes, as a user confirming it would.
            if (s.DeleteBlock().askDeletePage) s.DeletePage();
            break;
        case 7:
            s.AddPage();
            break;
        case 8:
            s.DeletePage();
            break;
        case 9:
            // The range includes -1 and values above any demand, so the session's clamping is
            // exercised too.
            s.SetSheets(pick(-1, 12));
            break;
        case 10:
            s.SelectBlock(pick(0, 6));
            break;
        case 11:
            s.ChoosePart(pick(0, 7));
            break;
        case 12:
            pick(0, 1) ? s.NextPage() : s.PreviousPage();
            break;
        case 13:
            pick(0, 1) ? s.FirstPage() : s.LastPage();
            break;
        case 14: {
            std::vector<ReferencePage> refs = ReferenceList(s.loaded());
            ReferencePage& r = refs[pick(0, static_cast<int>(refs.size()) - 1)];
            DropEmptyBlocks(r);
            s.AppendReferencePage(r.code, r.pieces);
            break;
        }
        default: {
            s.MouseDown(x(), y());
            for (int m = pick(0, 3); m > 0; --m) s.MouseMove(x(), y());
            s.MouseUp(x(), y());
        }
    }
}

// Checks that the placed counts equal a recount from the pages. Each page code must split into
// whole blocks that decode to a known kind and to 'X' or 'Y', and re-encode to the same text.
// Per-kind pieces must match the page's stored counts, and the current page must lie in
// 1..pageCount.
void ExpectSound(const AdjustSession& s) {
    const WorkingCopy& c = s.copy();
    ASSERT_EQ(c.placed, PlacedFromPages(c));
    for (int p = 1; p <= c.pageCount; ++p) {
        ASSERT_EQ(c.code[p].size() % kBlockCodeLength, 0u) << p;
        KindArray pieces{};
        for (int b = 0; b < BlockCount(c.code[p]); ++b) {
            const Block blk = DecodeBlock(c.code[p], b);
            ASSERT_TRUE(s.sheet().IsPart(blk.kind));
            ASSERT_TRUE(blk.orient == 'X' || blk.orient == 'Y');
            ASSERT_EQ(BlockCode(blk), c.code[p].substr(b * kBlockCodeLength, kBlockCodeLength));
            pieces[blk.kind] += blk.Pieces();
        }
        ASSERT_EQ(pieces, c.pieces[p]) << "page " << p;
    }
    ASSERT_GE(s.view().page, 1);
    ASSERT_LE(s.view().page, c.pageCount);
}

// The fixed seed makes every failure reproducible. Only copies that differ from the last recorded
// state are kept, so a command that changes nothing must not leave an undo step, or the undo walk
// below would go out of step.
TEST(AdjustProperty, RandomEditsKeepTheBooksAndUndoToTheLoadedCopy) {
    std::mt19937 rng(20261213);
    for (int round = 0; round < 150; ++round) {
        AdjustSession s(RandomPlan(rng));
        const WorkingCopy loaded = s.copy();
        std::vector<WorkingCopy> states{loaded};
        for (int step = 0; step < 60; ++step) {
            RunRandomCommand(s, rng);
            ExpectSound(s);
            if (s.copy() != states.back()) states.push_back(s.copy());
            // A failed ASSERT inside ExpectSound returns only from that helper; this check ends
            // the test there.
            if (HasFatalFailure()) return;
        }
        // Each change was one step: undo walks the states back exactly.
        for (std::size_t k = states.size() - 1; k > 0; --k) {
            ASSERT_TRUE(s.Undo());
            ASSERT_EQ(s.copy(), states[k - 1]) << "round " << round;
        }
        // Once every recorded change has been undone, no further undo may remain.
        EXPECT_FALSE(s.Undo());
        EXPECT_EQ(s.copy(), loaded);
    }
}

}  // namespace
}  // namespace mako68
