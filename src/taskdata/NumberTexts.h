#pragma once
// The core's number conversions for the Qt texts of task boxes, cells and fields.

#include <QString>

#include "core/NumberText.h"

namespace mako68 {

inline double LeadingNumber(const QString& text) {
    return ParseLeadingNumber(text.toStdString());
}

inline QString LeadingBlankNumber(double value) {
    return QString::fromStdString(NumberWithLeadingBlank(value));
}

}  // namespace mako68
