#pragma once
// The value rules of the five sheet-material fields, applied on Enter and on leaving a changed
// field. Input is never refused; it is replaced.

#include <QString>
#include <QVariant>

namespace mako68 {

enum class MaterialField { TclMc, Tclcd, Tclkd, TclHd, TclJf };

inline constexpr int kMaterialNameMaxChars = 16;
inline constexpr int kSheetSideMin = 120;
inline constexpr int kSheetSideMax = 28671;

// The TabCL field a material box is bound to (材料名称, 材料长度, ...).
QString MaterialFieldColumn(MaterialField field);

// Caption shown left of the box ("材料名称:", ...).
QString MaterialFieldCaption(MaterialField field);

// The text the box holds after the rule: `remembered` is the text it had when it got the focus
// (or was last confirmed), which an emptied name falls back to.
QString ApplyMaterialRule(MaterialField field, const QString& text, const QString& remembered);

// What goes into the catalogue field for a ruled text: the name as text, lengths and kerf as
// whole millimetres, the thickness as a real.
QVariant MaterialFieldValue(MaterialField field, const QString& ruledText);

// The text a box shows for a stored catalogue value.
QString MaterialFieldText(MaterialField field, const QVariant& stored);

// Sheet length, width and kerf feed the calculation; a change makes the plan stale.
bool MaterialFieldMarksPlanStale(MaterialField field);

}  // namespace mako68
