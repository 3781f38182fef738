/*
 * Pure functions that turn part rows into the calculation's kinds and refuse tasks that cannot be
 * calculated. CleanBarParts applies the same clamp, filter and ordering as the database clean-up;
 * MakeBarKinds derives each kind's effective length and pieces per bar; CheckBarTask first runs
 * CheckBarStock, then checks every kind.
 */
#include "bar/BarTask.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace mako68 {

std::vector<BarPartRow> CleanBarParts(std::int32_t stock, const std::vector<BarPartRow>& rows) {
    std::vector<BarPartRow> kept;
    for (BarPartRow row : rows) {
        // Clamped before filtering, so an overlong part is kept at the stock length rather than
        // dropped.
        if (row.length > stock) row.length = stock;
        if (row.length < 1 || row.quantity < 1) continue;
        kept.push_back(row);
    }
    // Stable, so equal lengths keep their given order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BarPartRow& a, const BarPartRow& b) { return a.length > b.length; });
    return kept;
}

std::int32_t EffectiveLength(std::int32_t length, float kerf) {
    const float sum = static_cast<float>(length) + kerf;
    // 1200 + 2.5 = 1202.5 rounds to 1202; 1201 + 2.5 = 1203.5 rounds to 1204.
    return static_cast<std::int32_t>(RoundHalfEven(sum));
}

std::vector<BarKind> MakeBarKinds(const BarTask& task) {
    std::vector<BarKind> kinds;
    kinds.reserve(task.parts.size());
    for (const BarPartRow& part : task.parts) {
        BarKind kind;
        kind.length = part.length;
        kind.effective = EffectiveLength(part.length, task.kerf);
        kind.quantity = part.quantity;
        // Integer division: stock 6000 with effective 1202 gives 4 pieces.
        kind.perBar = kind.effective > 0 ? task.stock / kind.effective : 0;
        kinds.push_back(kind);
    }
    return kinds;
}

std::optional<std::string> CheckBarStock(std::int32_t stock, float kerf) {
    if (stock < 1 || stock > kMaxBarStock) {
        return "材料长度应在 1 到 " + std::to_string(kMaxBarStock) + " 毫米之间，现为 " +
               std::to_string(stock) + " 毫米";
    }
    // NaN and infinity fail isfinite and are refused here.
    if (!std::isfinite(kerf) || kerf < 0.0f) return std::string("锯缝不能为负数");
    // Beyond the stock no part fits, and the effective lengths would leave the integer range.
    if (kerf > static_cast<float>(stock)) return std::string("锯缝不能大于材料长度");
    return std::nullopt;
}

std::optional<std::string> CheckBarTask(const BarTask& task) {
    if (auto refusal = CheckBarStock(task.stock, task.kerf)) return refusal;
    const std::vector<BarKind> kinds = MakeBarKinds(task);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const BarKind& kind = kinds[i];
        const std::string name =
            "零件" + std::to_string(i + 1) + "（长度 " + std::to_string(kind.length) + " 毫米）";
        // Re-checks the cleaned state: a length above the stock, or longer than the kind before
        // it, means the rows were not cleaned.
        if (kind.length < 1 || kind.quantity < 1 || kind.length > task.stock ||
            (i > 0 && kind.length > kinds[i - 1].length)) {
            return name + "未经整理，不能计算";
        }
        if (kind.quantity > kMaxBarQuantity) {
            return name + "的数量超过 " + std::to_string(kMaxBarQuantity);
        }
        // A part that fits the stock may no longer fit with the kerf: stock 6000, length 6000,
        // kerf 3 gives 6003 and no piece per bar.
        if (kind.perBar < 1) {
            return name + "加锯缝后长 " + std::to_string(kind.effective) + " 毫米，超过材料长度 " +
                   std::to_string(task.stock) + " 毫米，无法下料";
        }
    }
    return std::nullopt;
}

}  // namespace mako68
