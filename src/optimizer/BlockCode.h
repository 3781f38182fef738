#pragma once
// Block codes: a page's layout is a text of 15-character blocks (kind, orientation, columns,
// rows, x, y in hexadecimal; positions offset by 4096). Qt-free, no state.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mako68 {

inline constexpr int kBlockCodeLength = 15;
// A block code holds at most this many columns or rows; larger counts would wrap.
inline constexpr int kMaxBlockLines = 255;

// |n| modulo 256 as two upper-case hexadecimal digits (5 -> "05", 256 -> "00").
std::string Hex2Code(std::int64_t n);
// |n| + 4096 in upper-case hexadecimal; |n| above 65535 counts as 0. Four digits up to 61439.
std::string Hex4Code(std::int64_t n);
// Value of the leading hexadecimal digits of s (reading stops at the first other character).
int Hex2Val(std::string_view s);
// Value of the leading hexadecimal digits of s minus 4096.
std::int32_t Hex4Val(std::string_view s);

// One rectangle of identical parts of one kind, all turned the same way.
struct Block {
    int kind = 0;
    char orient = 'X';  // 'X': length along x; 'Y': turned
    int nx = 0;         // columns
    int ny = 0;         // rows
    std::int32_t x = 0;
    std::int32_t y = 0;

    int Pieces() const { return nx * ny; }
    friend bool operator==(const Block&, const Block&) = default;
};

// The block cut back to what a code can hold: at most kMaxBlockLines columns and rows, from the
// same corner, so it still lies where the longer block would have.
inline Block CodableBlock(Block b) {
    if (b.nx > kMaxBlockLines) b.nx = kMaxBlockLines;
    if (b.ny > kMaxBlockLines) b.ny = kMaxBlockLines;
    return b;
}

// Appends the 15-character code of b to code.
void AppendBlockCode(std::string& code, const Block& b);
std::string BlockCode(const Block& b);

// Number of whole blocks in a page code (its length \ 15).
inline int BlockCount(std::string_view pageCode) {
    return static_cast<int>(pageCode.size()) / kBlockCodeLength;
}
// The i-th block (0-based) of a page code; i must be below BlockCount.
Block DecodeBlock(std::string_view pageCode, int i);
// All whole blocks of a page code in code order; a trailing partial block is ignored.
std::vector<Block> DecodePageCode(std::string_view pageCode);

}  // namespace mako68
