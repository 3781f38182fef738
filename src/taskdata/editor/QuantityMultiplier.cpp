/*
 * Reads the multiplier typed as text and applies it to one quantity; a factor out of range acts as
 * 1, and every result is a positive count that fits in 32 bits.
 */
#include "taskdata/editor/QuantityMultiplier.h"

#include <cmath>
#include <limits>

#include "taskdata/NumberTexts.h"

namespace mako68 {

double MultiplierFromText(const QString& text) {
    const double m = LeadingNumber(text);
    if (!std::isfinite(m) || m < 0.001 || m > 1000) return 1.0;
    return m;
}

std::int32_t MultipliedQuantity(const QVariant& quantity, double factor) {
    const double q = quantity.isNull() ? 0.0 : LeadingNumber(quantity.toString());
    const double product = std::floor(q * factor);
    // A NaN product also fails this test. For example, 3 x 0.2 = 0.6 floors to 0 and gives 1.
    if (!(product > 0)) return 1;
    if (product >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(product);
}

}  // namespace mako68
