/*
 * Builds the saw operator's text for a cut sequence. CutSequenceLines walks the cuts in order,
 * writes each one with CutLineText and lists what it frees with FreedText and PieceText, then adds
 * the pieces that no cut frees. Padding is measured in display columns by TextColumns, so lines
 * that mix Chinese and ASCII stay aligned in a fixed-pitch font.
 */
#include "exchange/CutSequenceText.h"

namespace mako68 {
namespace {

std::string PieceText(const CutPiece& piece) {
    const std::string size = std::to_string(piece.length) + "×" + std::to_string(piece.width);
    // Kind 0 is written as an offcut (余料), with the usable mark when it is set; any other kind is
    // written as its number followed by 号.
    if (piece.kind != 0) return std::to_string(piece.kind) + "号 " + size;
    return "余料 " + size + (piece.usable ? "(可用)" : "");
}

std::string PadRight(std::string text, std::size_t width) {
    const std::size_t used = TextColumns(text);
    // A text already at or past width comes back unchanged; "横切 x=600" takes 10 columns, so it
    // gets two blanks to reach 12.
    if (used < width) text.append(width - used, ' ');
    return text;
}

std::string PadLeftTo(const std::string& text, std::size_t width) {
    // Counts bytes, which equal columns for the ASCII cut numbers it pads, so 3 becomes "  3".
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::size_t TextColumns(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the byte length of the character: "×" is two bytes and one column,
        // and a CJK character is three bytes and two columns.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string CutDirectionText(const Cut& cut) {
    return cut.alongY ? "横切 x=" + std::to_string(cut.position)
                      : "纵切 y=" + std::to_string(cut.position);
}

std::string CutLineText(const Cut& cut) {
    return PadLeftTo(std::to_string(cut.number), 3) + " 第" + std::to_string(cut.stage) + "级 " +
           PadRight(CutDirectionText(cut), 12) + "宽 " + PadRight(std::to_string(cut.size), 5) +
           "长 " + std::to_string(cut.length);
}

std::string FreedText(const CutSequence& sequence, const Cut& cut) {
    std::string text;
    for (const int index : cut.freed) {
        if (!text.empty()) text += ", ";
        text += PieceText(sequence.pieces[static_cast<std::size_t>(index)]);
    }
    return text;
}

std::vector<std::string> CutSequenceLines(const CutSequence& sequence) {
    std::vector<std::string> lines;
    if (!sequence.guillotine) {
        lines.push_back("无法用直通锯切完成: " + sequence.problem);
        return lines;
    }
    lines.push_back(std::to_string(sequence.cuts.size()) + " 刀, " +
                    std::to_string(sequence.stages) + " 级");
    for (const Cut& cut : sequence.cuts) {
        lines.push_back(CutLineText(cut));
        const std::string freed = FreedText(sequence, cut);
        if (!freed.empty()) lines.push_back("    → " + freed);
    }
    for (const CutPiece& piece : sequence.pieces) {
        // A freedBy of 0 marks a piece that no cut releases; such pieces are listed after all the
        // cuts.
        if (piece.freedBy == 0) lines.push_back("    整板: " + PieceText(piece));
    }
    return lines;
}

}  // namespace mako68
