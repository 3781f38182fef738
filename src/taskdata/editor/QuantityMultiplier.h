#pragma once
// The quantity multiplier `TextSL`: every quantity of the task times one number.

#include <QString>
#include <QVariant>
#include <cstdint>

namespace mako68 {

// The factor typed into `TextSL`; unreadable, below 0.001 or above 1000 acts as 1.
double MultiplierFromText(const QString& text);

// The largest whole number not above quantity x factor, at least 1. An empty or non-numeric
// quantity counts as 0 and so becomes 1. Results beyond the 32-bit range are held at its top.
std::int32_t MultipliedQuantity(const QVariant& quantity, double factor);

}  // namespace mako68
