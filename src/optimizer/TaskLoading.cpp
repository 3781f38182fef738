/*
 * Turns a Task read from storage into the optimizer's input in three steps. LoadTaskParts repairs
 * the sheet and part values and records the repaired, skipped and unread rows. SortTaskParts
 * reorders the kinds in place and pairs them with readRows for the write-back.
 * PrepareOptimizerInput copies the kinds in their current order into the 1-based model arrays with
 * kerf added, ranks them by area and optionally scales quantities.
 */
#include "optimizer/TaskLoading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/NumberText.h"

namespace mako68 {

namespace {

constexpr double kIntegerMin = -32768.0;
constexpr double kIntegerMax = 32767.0;

// A sheet value as a whole number; far-out values only need to stay out of range.
std::int32_t SheetInteger(double value) {
    if (!std::isfinite(value)) return 0;
    // A non-finite value becomes 0, which the range checks then replace with the default. Clamping
    // to ±1e9 keeps the cast to int32 defined.
    return static_cast<std::int32_t>(RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}

// The sheet side is applied last, so it wins whenever minDim exceeds it.
std::int32_t Repair(std::int32_t value, std::int32_t minDim, std::int32_t sheetSide) {
    if (value < minDim) value = minDim;
    if (value > sheetSide) value = sheetSide;
    return value;
}

}  // namespace

std::optional<std::int32_t> PartFieldInteger(const std::optional<double>& field) {
    if (!field || !std::isfinite(*field)) return std::nullopt;
    // The range is checked on the rounded value. For example, 32767.4 passes as 32767, while
    // 32767.6 rounds to 32768 and reads as empty.
    const double rounded = std::nearbyint(*field);
    if (rounded < kIntegerMin || rounded > kIntegerMax) return std::nullopt;
    return static_cast<std::int32_t>(RoundHalfEven(*field));
}

LoadedTask LoadTaskParts(const Task& task) {
    LoadedTask out;
    out.sheetLength = SheetInteger(task.sheet.length);
    if (out.sheetLength < 32 || out.sheetLength > 32600) {
        out.sheetLength = 2440;
        out.sheetLengthRepaired = true;
    }
    // Width is taken as its magnitude, so -1220 reads as 1220; length gets no such treatment.
    out.sheetWidth = std::abs(SheetInteger(task.sheet.width));
    if (out.sheetWidth < 12 || out.sheetWidth > 32600) {
        out.sheetWidth = 1220;
        out.sheetWidthRepaired = true;
    }
    // A negative kerf would shrink part cells to nothing; a huge one overflows the sheet area.
    out.kerf = std::clamp(SheetInteger(task.sheet.kerf), 0, 9999);

    // Example: a 2440 sheet gives 2440 / 512 = 4, which is raised to 6. The 32600 limit gives 63.
    const std::int32_t minDim = std::max(out.sheetLength / 512, 6);

    for (int row = 0; row < static_cast<int>(task.parts.size()); ++row) {
        // Only read kinds count towards the limit; a skipped row does not use up a place.
        if (static_cast<int>(out.kinds.size()) >= kMaxKinds) {
            out.beyondLimitRows.push_back(row);
            continue;
        }
        const TaskPartRow& source = task.parts[row];
        const auto len = PartFieldInteger(source.length);
        const auto wid = PartFieldInteger(source.width);
        const auto qty = PartFieldInteger(source.quantity);
        const auto fixed = PartFieldInteger(source.fixed);
        if (!len || !wid || !qty || !fixed) {
            out.skippedRows.push_back(row);
            continue;
        }
        PartKind kind;
        kind.len = Repair(*len, minDim, out.sheetLength);
        kind.wid = Repair(*wid, minDim, out.sheetWidth);
        kind.qty = std::max(*qty, 1);
        kind.area = kind.wid * kind.len;
        kind.fixed = *fixed;
        kind.name = source.name;
        kind.sourceRow = row;

        PartRowRepair repair;
        repair.row = row;
        if (kind.len != *len) repair.length = kind.len;
        if (kind.wid != *wid) repair.width = kind.wid;
        if (kind.qty != *qty) repair.quantity = kind.qty;
        if (repair.length || repair.width || repair.quantity) out.repairs.push_back(repair);

        out.kinds.push_back(std::move(kind));
        out.readRows.push_back(row);
    }
    return out;
}

std::vector<PartRowWrite> SortTaskParts(LoadedTask& loaded) {
    std::vector<PartKind>& kinds = loaded.kinds;
    const int n = static_cast<int>(kinds.size());
    if (n == 0) return {};

    // Selection sort by raw area; the first of equal areas is chosen, the exchange itself may
    // reorder equal ones. A moved grain flag is kept as a truth value.
    for (int i = 0; i < n - 1; ++i) {
        int m = i;
        for (int j = i + 1; j < n; ++j) {
            if (kinds[m].area < kinds[j].area) m = j;
        }
        if (m != i) {
            std::swap(kinds[i], kinds[m]);
            // Example: a moved fixed value of 1 becomes -1. Kinds that are never moved keep their
            // raw value.
            kinds[i].fixed = kinds[i].fixed != 0 ? -1 : 0;
            kinds[m].fixed = kinds[m].fixed != 0 ? -1 : 0;
        }
    }

    std::vector<PartRowWrite> writes;
    writes.reserve(n);
    for (int i = 0; i < n; ++i) {
        PartKind& kind = kinds[i];
        if (kind.len < kind.wid && kind.fixed == 0) std::swap(kind.len, kind.wid);
        PartRowWrite write;
        // Kind i is written into the i-th row read, not into its own sourceRow. The sorted order
        // therefore fills the table's read rows from the top.
        write.row = loaded.readRows[i];
        write.serial = i + 1;
        write.length = kind.len;
        write.width = kind.wid;
        write.quantity = kind.qty;
        write.fixed = kind.fixed;
        write.name = kind.name;
        writes.push_back(std::move(write));
    }
    return writes;
}

void PrepareOptimizerInput(PlanModel& model, const LoadedTask& loaded,
                           std::optional<int> scalingPercent) {
    // The loader reads no more than the model holds; a task built elsewhere is cut the same way.
    const int n = std::min(static_cast<int>(loaded.kinds.size()), kMaxKinds);
    model.PartKinds = n;
    model.PartLen = {};
    model.PartWid = {};
    model.PartQty = {};
    model.PartFixed = {};
    model.PartName = {};
    model.PartLenK = {};
    model.PartWidK = {};
    model.PartArea = {};
    model.PartTotArea = {};
    model.PartWork = {};
    model.PartQtySaved = {};
    model.RankArea = {};

    const std::int32_t sheetLength = loaded.sheetLength;
    const std::int32_t sheetWidth = loaded.sheetWidth;
    model.Kerf = loaded.kerf;
    // The minima start from the plain sheet sides and fall to the smallest kerf-inflated part
    // sides. With no kinds they stay at the sheet sides.
    model.MinLenK = sheetLength;
    model.MinWidK = sheetWidth;
    // With kerf k, n parts of side L fit when n(L + k) <= S + k, which leaves n - 1 cuts between
    // them. Example: sheet 2440, kerf 4 and parts of 600 give 4 x 604 = 2416 <= 2444.
    model.SheetLenK = sheetLength + model.Kerf;
    model.SheetWidK = sheetWidth + model.Kerf;
    model.SheetArea = model.SheetLenK * model.SheetWidK;

    for (int i = 1; i <= n; ++i) {
        const PartKind& kind = loaded.kinds[i - 1];
        model.PartLen[i] = kind.len;
        model.PartWid[i] = kind.wid;
        model.PartQty[i] = kind.qty;
        model.PartFixed[i] = kind.fixed;
        model.PartName[i] = kind.name;
        model.PartLenK[i] = kind.len + model.Kerf;
        model.PartWidK[i] = kind.wid + model.Kerf;
        model.PartArea[i] = model.PartLenK[i] * model.PartWidK[i];
        model.MinLenK = std::min(model.MinLenK, model.PartLenK[i]);
        model.MinWidK = std::min(model.MinWidK, model.PartWidK[i]);
    }

    double total = 0;
    for (int i = 1; i <= n; ++i) {
        model.PartTotArea[i] = static_cast<double>(model.PartQty[i]) * model.PartArea[i];
        total += model.PartTotArea[i];
    }

    // Exchange sort on the areas held as Single: ties (also ones made by the float) never move.
    std::array<float, kMaxKinds + 1> key{};
    for (int i = 1; i <= n; ++i) {
        model.RankArea[i] = i;
        key[i] = static_cast<float>(model.PartArea[i]);
    }
    for (int j = 1; j <= n - 1; ++j) {
        for (int k = j + 1; k <= n; ++k) {
            if (key[j] < key[k]) {
                std::swap(key[j], key[k]);
                std::swap(model.RankArea[j], model.RankArea[k]);
            }
        }
    }
    for (int i = 1; i <= n; ++i) model.PartQtySaved[i] = model.PartQty[i];

    if (!scalingPercent) return;
    const double b = *scalingPercent / 100.0;
    // e ends as the last rank whose running total, taken from the largest area down, is still
    // below (1 - b) of the total. Ranks e to n are then scaled, e included. Example: b = 0.1 with
    // areas 400, 350, 150 and 100 out of 1000. The sums 400 and 750 are below 900, so e = 2 and
    // ranks 2 to 4 are scaled.
    const double threshold = (1.0 - b) * total;
    int e = n;
    double running = 0;
    for (int k = 1; k <= n; ++k) {
        const int kind = model.RankArea[k];
        running += static_cast<double>(model.PartQty[kind]) * model.PartArea[kind];
        if (running < threshold) e = k;
    }
    for (int k = e; k <= n; ++k) {
        const int kind = model.RankArea[k];
        // Example: with b = 0.1, a quantity of 25 gives 2.5, rounded half-even to 2. A quantity of
        // 7 gives 0.7, which rounds to 1.
        const auto scaled = static_cast<std::int32_t>(RoundHalfEven(b * model.PartQty[kind]));
        model.PartQty[kind] = std::max(scaled, 1);
    }
}

}  // namespace mako68
