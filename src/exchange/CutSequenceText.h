#pragma once
// The cut sequence in words for the saw operator, the same in the headless planner, beside the
// diagram and on the printed page. Qt-free; thread-safe.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "optimizer/CutSequence.h"

namespace mako68 {

// Columns a UTF-8 text takes in a fixed-pitch font or a terminal: CJK characters (three bytes
// and more) take two, others one.
std::size_t TextColumns(std::string_view text);

// "横切 x=600" for a cut across the sheet length at x, "纵切 y=600" for one along it.
std::string CutDirectionText(const Cut& cut);

// One line per cut: "  3 第2级 横切 x=1604  宽 800  长 600".
std::string CutLineText(const Cut& cut);

// What a cut frees: "1号 800×600, 余料 428×600(可用)"; empty when it frees nothing.
std::string FreedText(const CutSequence& sequence, const Cut& cut);

// The whole sequence of one page: a title line, one line per cut followed by what it frees
// (indented, after "→"), the pieces freed without a cut, or the reason it cannot be cut.
std::vector<std::string> CutSequenceLines(const CutSequence& sequence);

}  // namespace mako68
