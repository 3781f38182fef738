#pragma once
// The adjustment's private copy of a plan: pages with their codes, sheet counts and per-sheet
// pieces, and the placed count of every part, Q(i) = sum over pages of C(p, i) * S(p), which
// every edit keeps exact. Also the sheet and part measures the edits read, copied once so that a
// later calculation cannot change them under an open adjustment. Qt-free plain values.

#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/BlockCode.h"
#include "optimizer/PlanAssembly.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

// Sheet and part measures in kerf-inflated millimetres (Le, We, Li', Wi', ...).
struct AdjustSheet {
    int kinds = 0;  // N
    std::int32_t kerf = 0;
    std::int32_t le = 0;
    std::int32_t we = 0;
    std::int64_t ae = 0;
    int maxPages = 0;
    KindArray lenK{};
    KindArray widK{};
    KindArray area{};
    KindArray qty{};    // Di
    KindArray fixed{};  // nonzero: grain fixed
    KindArray len{};
    KindArray wid{};
    std::array<std::string, kMaxKinds + 1> names{};

    bool IsPart(int i) const { return i >= 1 && i <= kinds; }
    bool Free(int i) const { return IsPart(i) && fixed[i] == 0; }
    // Cell of one piece of kind i laid in orientation `orient`; 0 for a kind outside 0..64.
    std::int32_t CellWidth(int i, char orient) const;
    std::int32_t CellHeight(int i, char orient) const;
};

struct WorkingCopy {
    int pageCount = 0;                 // P
    std::vector<std::string> code;     // pages 1..P (slot 0 unused)
    std::vector<std::int32_t> sheets;  // S(p)
    std::vector<KindArray> pieces;     // C(p, i)
    KindArray placed{};                // Q(i)

    friend bool operator==(const WorkingCopy&, const WorkingCopy&) = default;
};

AdjustSheet SheetOf(const PlanModel& model);

// Pages 1..PageCount of the plan, and Q computed from them once.
WorkingCopy LoadWorkingCopy(const PlanModel& model);

// Q(i) recomputed from the pages; the copy's own Q must always equal it.
KindArray PlacedFromPages(const WorkingCopy& copy);

// Appends an empty page (code, sheets and pieces 0) and returns its number.
int AppendPage(WorkingCopy& copy);
// Removes page p; later pages move down.
void RemovePage(WorkingCopy& copy, int p);

// Confirm: every page with at least one sheet, in order, becomes the next plan page; PageCount is
// the number written, then the plan is assembled again.
PlanList ConfirmAdjustment(const WorkingCopy& copy, PlanModel& model);

}  // namespace mako68
