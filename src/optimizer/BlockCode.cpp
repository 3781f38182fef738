/*
 * Writes and reads the fixed-width block codes of page layouts. AppendHex2 and AppendHex4 turn
 * each Block field into hexadecimal digits, and Hex2Val and Hex4Val read them back at fixed
 * offsets. Encoding drops the sign and wraps large counts, so a decoded block equals the original
 * only for non-negative counts below 256 and positions up to 61439.
 */
#include "optimizer/BlockCode.h"

#include <cstdlib>

namespace mako68 {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::int64_t LeadingHex(std::string_view s) {
    std::int64_t value = 0;
    for (const char c : s) {
        const int d = HexDigitValue(c);
        // Reading stops at the first character that is not a hex digit, and an empty text gives 0.
        if (d < 0) break;
        value = value * 16 + d;
    }
    return value;
}

void AppendHex2(std::string& out, std::int64_t n) {
    const std::int64_t v = (n < 0 ? -n : n) % 256;
    out.push_back(kHexDigits[v >> 4]);
    out.push_back(kHexDigits[v & 15]);
}

void AppendHex4(std::string& out, std::int64_t n) {
    std::int64_t v = n < 0 ? -n : n;
    // Adding 4096 gives every value from 0 to 61439 four digits; e.g. 100 becomes 0x1064 and is
    // written "1064", while larger values give five digits.
    if (v > 65535) v = 0;
    v += 4096;
    char digits[8];
    int len = 0;
    while (v > 0) {
        digits[len++] = kHexDigits[v & 15];
        v >>= 4;
    }
    while (len > 0) out.push_back(digits[--len]);
}

}  // namespace

std::string Hex2Code(std::int64_t n) {
    std::string s;
    AppendHex2(s, n);
    return s;
}

std::string Hex4Code(std::int64_t n) {
    std::string s;
    AppendHex4(s, n);
    return s;
}

int Hex2Val(std::string_view s) {
    return static_cast<int>(LeadingHex(s));
}

std::int32_t Hex4Val(std::string_view s) {
    return static_cast<std::int32_t>(LeadingHex(s) - 4096);
}

void AppendBlockCode(std::string& code, const Block& b) {
    AppendHex2(code, b.kind);
    code.push_back(b.orient);
    AppendHex2(code, b.nx);
    AppendHex2(code, b.ny);
    AppendHex4(code, b.x);
    AppendHex4(code, b.y);
}

std::string BlockCode(const Block& b) {
    std::string s;
    s.reserve(kBlockCodeLength);
    AppendBlockCode(s, b);
    return s;
}

Block DecodeBlock(std::string_view pageCode, int i) {
    const std::string_view c =
        pageCode.substr(static_cast<std::size_t>(i) * kBlockCodeLength, kBlockCodeLength);
    Block b;
    b.kind = Hex2Val(c.substr(0, 2));
    // The 15 characters hold the kind at 0-1, the orientation at 2, the columns at 3-4, the rows
    // at 5-6, x at 7-10 and y at 11-14.
    b.orient = c[2];
    b.nx = Hex2Val(c.substr(3, 2));
    b.ny = Hex2Val(c.substr(5, 2));
    b.x = Hex4Val(c.substr(7, 4));
    b.y = Hex4Val(c.substr(11, 4));
    return b;
}

std::vector<Block> DecodePageCode(std::string_view pageCode) {
    const int n = BlockCount(pageCode);
    std::vector<Block> blocks;
    blocks.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) blocks.push_back(DecodeBlock(pageCode, i));
    return blocks;
}

}  // namespace mako68
