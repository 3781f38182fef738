/*
 * Turns a loaded working copy into the reference window's data and grid texts. ReferenceList
 * copies each page's code and per-sheet pieces. DropEmptyBlocks strips zero-cell blocks from a
 * page's code and returns the decoded blocks that remain. The text helpers format the utilisation
 * and the grid's row, column and cell strings.
 */
#include "adjust/ReferencePages.h"

#include "core/NumberText.h"

namespace mako68 {
namespace {

std::string PadTo(std::size_t width, std::string text) {
    // Text is padded with leading blanks only; longer text comes back whole, so PadTo(2, "123")
    // stays "123".
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

std::vector<ReferencePage> ReferenceList(const WorkingCopy& loaded) {
    std::vector<ReferencePage> list;
    for (int r = 1; r <= loaded.pageCount; ++r) list.push_back({loaded.code[r], loaded.pieces[r]});
    return list;
}

std::vector<Block> DropEmptyBlocks(ReferencePage& page) {
    std::vector<Block> kept;
    // BlockCount is read again on every pass, and b only advances past a kept block, because
    // erasing moves the next block into index b.
    for (int b = 0; b < BlockCount(page.code);) {
        const Block block = DecodeBlock(page.code, b);
        if (block.Pieces() == 0) {
            // The later blocks move up into its place.
            page.code.erase(static_cast<std::size_t>(b) * kBlockCodeLength, kBlockCodeLength);
            continue;
        }
        kept.push_back(block);
        ++b;
    }
    return kept;
}

std::string ReferenceUtilText(const AdjustSheet& sheet, const ReferencePage& page) {
    // A sheet area of zero or less gives the zero text instead of dividing by it.
    if (sheet.ae <= 0) return FormatPercent(0, 0);
    double used = 0;
    for (int i = 1; i <= kMaxKinds; ++i) used += double(page.pieces[i]) * sheet.area[i];
    return FormatPercent(used / double(sheet.ae), 0);
}

std::string ReferenceRowHeader(int r) {
    return "  " + std::to_string(r);
}

std::string ReferenceColumnHeader(int part) {
    return " P" + PadTo(2, std::to_string(part));
}

std::string ReferenceCell(std::int32_t pieces) {
    return pieces == 0 ? std::string() : PadTo(4, std::to_string(pieces));
}

}  // namespace mako68
