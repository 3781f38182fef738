/*
 * Helpers over the shared plan model. They size the per-page and per-candidate arrays, work out
 * remaining demand from the first n pages, find a page's waste, and copy a page into a candidate
 * slot.
 */
#include "optimizer/PlanModel.h"

#include <array>
#include <cstdint>

namespace mako68 {

void ResetPlanArrays(PlanModel& model) {
    // A negative MaxPages still leaves slot 0.
    const auto slots = static_cast<std::size_t>(model.MaxPages < 0 ? 0 : model.MaxPages) + 1;
    model.PagePieces.assign(slots, KindArray{});
    model.CandPieces.assign(slots, KindArray{});
    model.CandWaste.assign(slots, 0.0f);
    model.CandCode.assign(slots, std::string());
    model.PageCode.assign(slots, std::string());
    model.PageSheets.assign(slots, 0);
    model.PageWaste.assign(slots, 0.0);
    // The candidate arrays were just rewritten, so the index built from them is stale.
    model.candIndex.Invalidate();
}

void UpdateRemaining(PlanModel& model, int n) {
    // Sums are kept in 64 bits so that pieces times sheets cannot overflow, then narrowed on
    // store.
    std::array<std::int64_t, kMaxKinds + 1> rem{};
    const int kinds = model.PartKinds;
    for (int j = 1; j <= kinds; ++j) rem[j] = model.PartQty[j];
    for (int p = 1; p <= n; ++p) {
        const std::int64_t sheets = model.PageSheets[p];
        const KindArray& pieces = model.PagePieces[p];
        for (int j = 1; j <= kinds; ++j) rem[j] -= pieces[j] * sheets;
    }
    for (int j = 1; j <= kinds; ++j) model.PartRem[j] = static_cast<std::int32_t>(rem[j]);
}

bool AnyRemaining(const PlanModel& model) {
    std::int64_t sum = 0;
    // Signed sum: remainders of +2 and -3 give -1, so the result is false although one kind is
    // still short.
    for (int j = 1; j <= model.PartKinds; ++j) sum += model.PartRem[j];
    return sum > 0;
}

double WasteOfPage(const PlanModel& model, int p) {
    double used = 0;
    for (int j = 1; j <= model.PartKinds; ++j) {
        used += static_cast<double>(model.PartArea[j]) * model.PagePieces[p][j];
    }
    return model.SheetArea - used;
}

void PageToCandidate(PlanModel& model, int p, int c) {
    model.CandPieces[c] = model.PagePieces[p];
    model.CandWaste[c] = static_cast<float>(model.PageWaste[p]);
    model.CandCode[c] = model.PageCode[p];
}

}  // namespace mako68
