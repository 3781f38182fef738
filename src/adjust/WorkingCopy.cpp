/*
 * Keeps the adjustment's page data in vectors indexed from 1, with slot 0 as padding.
 * LoadWorkingCopy builds pages through AppendPage and then derives Q once with PlacedFromPages.
 * RemovePage shifts later pages down. ConfirmAdjustment writes the pages that have sheets back
 * into the model and reassembles the plan. SheetOf copies the measures out of the model by value.
 */
#include "adjust/WorkingCopy.h"

namespace mako68 {

std::int32_t AdjustSheet::CellWidth(int i, char orient) const {
    // Outside 0..kMaxKinds the size is 0 rather than an out-of-range read; kind 0 reads slot 0.
    if (i < 0 || i > kMaxKinds) return 0;
    // 'Y' lays the piece turned, so width comes from widK; any other letter lays its length along
    // x.
    return orient == 'Y' ? widK[i] : lenK[i];
}

std::int32_t AdjustSheet::CellHeight(int i, char orient) const {
    if (i < 0 || i > kMaxKinds) return 0;
    return orient == 'Y' ? lenK[i] : widK[i];
}

AdjustSheet SheetOf(const PlanModel& model) {
    AdjustSheet s;
    s.kinds = model.PartKinds;
    s.kerf = model.Kerf;
    s.le = model.SheetLenK;
    s.we = model.SheetWidK;
    // One side is widened to 64 bits before the multiply, so a large sheet's area cannot overflow
    // 32 bits.
    s.ae = std::int64_t{model.SheetLenK} * model.SheetWidK;
    s.maxPages = model.MaxPages;
    s.lenK = model.PartLenK;
    s.widK = model.PartWidK;
    s.area = model.PartArea;
    s.qty = model.PartQty;
    s.fixed = model.PartFixed;
    s.len = model.PartLen;
    s.wid = model.PartWid;
    s.names = model.PartName;
    return s;
}

WorkingCopy LoadWorkingCopy(const PlanModel& model) {
    WorkingCopy copy;
    // The model's page vectors may be shorter than PageCount; a missing entry leaves that appended
    // page empty.
    const auto has = [&](const auto& v, int p) { return p < static_cast<int>(v.size()); };
    for (int p = 1; p <= model.PageCount; ++p) {
        const int q = AppendPage(copy);
        if (has(model.PageCode, p)) copy.code[q] = model.PageCode[p];
        if (has(model.PageSheets, p)) copy.sheets[q] = model.PageSheets[p];
        if (has(model.PagePieces, p)) copy.pieces[q] = model.PagePieces[p];
    }
    copy.placed = PlacedFromPages(copy);
    return copy;
}

KindArray PlacedFromPages(const WorkingCopy& copy) {
    KindArray q{};
    for (int p = 1; p <= copy.pageCount; ++p) {
        // Q(i) = Σ C(p, i) × S(p); for example, 3 pieces on 2 sheets plus 1 piece on 4 sheets
        // gives 10.
        for (int i = 1; i <= kMaxKinds; ++i) q[i] += copy.pieces[p][i] * copy.sheets[p];
    }
    return q;
}

int AppendPage(WorkingCopy& copy) {
    // The first append also creates slot 0, so page numbers index the vectors directly.
    if (copy.code.empty()) {
        copy.code.emplace_back();
        copy.sheets.push_back(0);
        copy.pieces.emplace_back();
    }
    copy.code.emplace_back();
    copy.sheets.push_back(0);
    copy.pieces.emplace_back();
    return ++copy.pageCount;
}

void RemovePage(WorkingCopy& copy, int p) {
    if (p < 1 || p > copy.pageCount) return;
    copy.code.erase(copy.code.begin() + p);
    copy.sheets.erase(copy.sheets.begin() + p);
    copy.pieces.erase(copy.pieces.begin() + p);
    --copy.pageCount;
}

PlanList ConfirmAdjustment(const WorkingCopy& copy, PlanModel& model) {
    int written = 0;
    for (int p = 1; p <= copy.pageCount; ++p) {
        // Pages with no sheets are skipped and the rest renumbered, so copy pages 1 and 3 become
        // plan pages 1 and 2.
        if (copy.sheets[p] < 1) continue;
        ++written;
        const auto need = static_cast<std::size_t>(written) + 1;
        if (model.PageCode.size() < need) model.PageCode.resize(need);
        if (model.PageSheets.size() < need) model.PageSheets.resize(need);
        if (model.PagePieces.size() < need) model.PagePieces.resize(need);
        if (model.PageWaste.size() < need) model.PageWaste.resize(need);
        model.PageCode[written] = copy.code[p];
        model.PageSheets[written] = copy.sheets[p];
        model.PagePieces[written] = copy.pieces[p];
    }
    model.PageCount = written;
    return AssemblePlan(model);
}

}  // namespace mako68
