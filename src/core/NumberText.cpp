/*
 * Converts between text and numbers for captions and reports. Each function works only on its
 * arguments and keeps no state. FormatPercent scales its ratio and hands it to FormatFixed, so
 * both round the same way.
 */
#include "core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace mako68 {

double ParseLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string buffer;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) buffer += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        buffer += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        buffer += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            buffer += text[i++];
            digits = true;
        }
    }
    // A sign or a point with no digit, as in "-" or "+.", returns 0 without calling strtod;
    // trailing text such as "mm" never enters buffer.
    if (!digits) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exponent += text[j++];
            expDigits = true;
        }
        // The exponent is kept only when it has a digit, so "3e" and "3e+" read as 3 and the
        // letter is ignored like other trailing text.
        if (expDigits) buffer += exponent;
    }
    return std::strtod(buffer.c_str(), nullptr);
}

std::int64_t RoundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));  // default mode: to nearest even
}

std::string NumberWithLeadingBlank(double value) {
    char text[64];
    // Whole values below 1e15 print with no fraction or exponent, so 2440.0 gives "2440"; other
    // values use 15 significant digits, so 0.5 gives "0.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(text, sizeof text, "%.15g", value);
    }
    std::string result = value < 0 ? "" : " ";
    result.append(text);
    return result;
}

std::string FormatFixed(double value, int decimals) {
    // Round on the decimal digits of the value's 15-digit form, halves away from zero.
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.14e", std::fabs(value));
    const std::string s(sci);
    const std::size_t ePos = s.find('e');
    std::string mantissa = s.substr(0, 1) + s.substr(2, ePos - 2);  // 15 digits
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    // Digits kept: those down to 10^-decimals; position of the units digit is `exponent`.
    const int keep = exponent + 1 + decimals;
    // For 0.125 at 2 decimals the form is "1.25000000000000e-01", so exponent is -1, keep is 2 and
    // digits are "12". The next mantissa digit 5 rounds these to "13", which is padded to "013"
    // below and written "0.13".
    std::string digits;
    if (keep <= 0) {
        // A keep of 0 means the leading digit lies just below the last kept place, so 0.006 at 2
        // decimals gives "0.01"; a negative keep lies further below and gives 0.
        const bool roundUp = keep == 0 && mantissa[0] >= '5';
        digits.assign(1, roundUp ? '1' : '0');
    } else {
        digits = mantissa.substr(0, std::min<std::size_t>(keep, mantissa.size()));
        while (static_cast<int>(digits.size()) < keep) digits += '0';
        if (keep < static_cast<int>(mantissa.size()) && mantissa[keep] >= '5') {
            // The carry runs through trailing nines: 9.96 at 1 decimal gives "99", then "00" with
            // a new leading 1, written "10.0".
            int k = static_cast<int>(digits.size()) - 1;
            while (k >= 0 && digits[k] == '9') digits[k--] = '0';
            if (k < 0)
                digits.insert(digits.begin(), '1');
            else
                ++digits[k];
        }
    }
    // `digits` is the value times 10^decimals as a whole number.
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(digits.begin(), '0');
    // The sign is shown only when a nonzero digit survives, so -0.004 at 2 decimals gives "0.00".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string result = (value < 0 && !isZero) ? "-" : "";
    result.append(digits, 0, digits.size() - decimals);
    if (decimals > 0) {
        result += '.';
        result.append(digits, digits.size() - decimals, std::string::npos);
    }
    return result;
}

std::string FormatPercent(double ratio, int decimals) {
    // The ratio is scaled before rounding, so 0.12345 at 1 decimal rounds 12.345 and gives
    // "12.3%".
    return FormatFixed(ratio * 100.0, decimals) + "%";
}

}  // namespace mako68
