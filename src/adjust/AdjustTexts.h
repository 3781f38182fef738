/*
 * Holds the fixed notices as UTF-8 string constants and builds the numbered ones by joining
 * std::to_string of a part, sheet or page number into fixed text. The session returns them as
 * Outcome.message, or as the delete-page question.
 */
#pragma once
// The notices and questions of the adjustment, shown with the title "操作提示". UTF-8.

#include <string>

namespace mako68::adjust_text {

inline const std::string kConflict = "先处理好重叠或越界问题! （移动或删除）";
inline const std::string kAllPlaced = "所有零件已排完!";
inline const std::string kNothingFits = "本页已无零件可排,因余料太小或与用料块数有关。";
inline const std::string kPageLimit = "方案页数已达上限,不能再增加新页!";
inline const std::string kDragHint =
    "你所选择的图块可以拖动到一个新的位置,并且能够自动对齐到临近的基准点。";

inline std::string PartComplete(int part) {
    return std::to_string(part) + "号零件已排完!";
}
inline std::string PartOverplaced(int part) {
    return std::to_string(part) + "号零件数不能超排!";
}
// The part number comes first and the sheet count second.
inline std::string PartShort(int part, int sheets) {
    return std::to_string(part) + "号零件不足" + std::to_string(sheets) + "块.";
}
inline std::string DeletePage(int page) {
    return "删除当前方案的第" + std::to_string(page) + "页?";
}

}  // namespace mako68::adjust_text
