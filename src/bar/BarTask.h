#pragma once
// A bar cutting task as the calculation takes it, its clean-up, and the checks that refuse a
// task before anything is calculated. Qt-free.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mako68 {

// One part row: length `cd` in mm and quantity `sl` in pieces.
struct BarPartRow {
    std::int32_t length = 0;
    std::int32_t quantity = 0;
};

// Input of the calculation. `parts` are the part kinds in kind order (kind 1 first): cleaned
// rows, by descending length.
struct BarTask {
    std::int32_t stock = 0;  // bar length, mm
    float kerf = 0.0f;       // saw kerf, mm; kept in single precision as stored
    std::vector<BarPartRow> parts;
};

// One part kind with the values the calculation derives from it.
struct BarKind {
    std::int32_t length = 0;     // part length, mm
    std::int32_t effective = 0;  // L(k): length plus kerf, whole mm
    std::int32_t quantity = 0;   // Q(k)
    std::int32_t perBar = 0;     // m(k): most pieces on one bar
};

// Limits that keep every length, count and remainder exact in single precision.
inline constexpr std::int32_t kMaxBarStock = 1000000;
inline constexpr std::int32_t kMaxBarQuantity = 1000000;

// Clean-up of part rows given in query order: a length above the stock is cut to the stock,
// rows with a length or quantity below 1 are dropped, the rest are ordered by descending length
// with equal lengths in their given order.
std::vector<BarPartRow> CleanBarParts(std::int32_t stock, const std::vector<BarPartRow>& rows);

// Part length plus kerf, added in single precision and rounded to whole mm, halves to even.
std::int32_t EffectiveLength(std::int32_t length, float kerf);

// L(k), Q(k) and m(k) of every kind of the task.
std::vector<BarKind> MakeBarKinds(const BarTask& task);

// Refuses a stock length or kerf that cannot be calculated, before any part row is touched
// (a stock below 1 would make the clean-up delete every part): a stock outside 1..kMaxBarStock,
// a negative kerf or one longer than the stock. Returns the message to show.
std::optional<std::string> CheckBarStock(std::int32_t stock, float kerf);

// Refuses a cleaned task that cannot be calculated: a part that does not fit a bar once the
// kerf is added, or a quantity beyond the limit; the message names the part by its number.
std::optional<std::string> CheckBarTask(const BarTask& task);

}  // namespace mako68
