/*
 * Maps each of the five material fields to its catalogue column, caption, input rule, stored value
 * and display text: a box's text passes ApplyMaterialRule, then MaterialFieldValue for storage,
 * and MaterialFieldText turns the stored value back into box text. Each switch returns an empty or
 * unchanged value for an enum value outside the five.
 */
#include "taskdata/editor/MaterialFieldRules.h"

#include "taskdata/NumberTexts.h"

namespace mako68 {

namespace {}  // namespace

QString MaterialFieldColumn(MaterialField field) {
    switch (field) {
        case MaterialField::TclMc:
            return QStringLiteral("材料名称");
        case MaterialField::Tclcd:
            return QStringLiteral("材料长度");
        case MaterialField::Tclkd:
            return QStringLiteral("材料宽度");
        case MaterialField::TclHd:
            return QStringLiteral("材料厚度");
        case MaterialField::TclJf:
            return QStringLiteral("锯缝");
    }
    return {};
}

QString MaterialFieldCaption(MaterialField field) {
    return MaterialFieldColumn(field) + QStringLiteral(":");
}

// An in-range length stays exactly as typed; "100" becomes "120" and "30000" becomes the formatted
// maximum 28671. A name keeps its first 16 characters, a negative thickness becomes "1" and a
// negative kerf "0".
QString ApplyMaterialRule(MaterialField field, const QString& text, const QString& remembered) {
    switch (field) {
        case MaterialField::TclMc:
            if (text.isEmpty()) return remembered;
            return text.left(kMaterialNameMaxChars);
        case MaterialField::Tclcd:
        case MaterialField::Tclkd: {
            const double value = LeadingNumber(text);
            if (value < kSheetSideMin) return QStringLiteral("120");
            if (value > kSheetSideMax) return LeadingBlankNumber(kSheetSideMax);
            return text;
        }
        case MaterialField::TclHd:
            return LeadingNumber(text) < 0 ? QStringLiteral("1") : text;
        case MaterialField::TclJf:
            return LeadingNumber(text) < 0 ? QStringLiteral("0") : text;
    }
    return text;
}

// Lengths and kerf are rounded half to even, so "2440.5" stores 2440; the thickness keeps its
// fraction.
QVariant MaterialFieldValue(MaterialField field, const QString& ruledText) {
    switch (field) {
        case MaterialField::TclMc:
            return ruledText;
        case MaterialField::TclHd:
            return LeadingNumber(ruledText);
        case MaterialField::Tclcd:
        case MaterialField::Tclkd:
        case MaterialField::TclJf:
            return QVariant::fromValue<qint64>(RoundHalfEven(LeadingNumber(ruledText)));
    }
    return {};
}

QString MaterialFieldText(MaterialField field, const QVariant& stored) {
    if (stored.isNull()) return {};
    if (field == MaterialField::TclMc) return stored.toString();
    // Numbers show as the user would have typed them: 3 rather than 3.0.
    const double value = stored.toDouble();
    return QString::number(value, 'g', 15);
}

// Name and thickness changes leave a computed plan valid.
bool MaterialFieldMarksPlanStale(MaterialField field) {
    return field == MaterialField::Tclcd || field == MaterialField::Tclkd ||
           field == MaterialField::TclJf;
}

}  // namespace mako68
