#pragma once
// Number and text conversions shared by every subsystem. Qt-free and thread-safe.

#include <cstdint>
#include <string>
#include <string_view>

namespace mako68 {

// Reads the leading decimal number of a text: optional blanks, optional sign, digits with an
// optional fraction and exponent. An empty or non-numeric text gives 0; the rest is ignored.
double ParseLeadingNumber(std::string_view text);

// Converts a real to a whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);

// A number as caption text: a leading blank when it is not negative (" 2440", "-3", " 0.5").
std::string NumberWithLeadingBlank(double value);

// Fixed-point text with `decimals` fraction digits, halves rounded away from zero, computed on
// the value's 15-significant-digit decimal form so binary artefacts do not flip a half.
std::string FormatFixed(double value, int decimals);

// Percentage text of a ratio ("0.0%" for decimals = 1, "0.00%" for decimals = 2).
std::string FormatPercent(double ratio, int decimals);

}  // namespace mako68
