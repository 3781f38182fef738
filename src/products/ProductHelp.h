#pragma once
// The three help pages of the product window: the caption of its help menu item, ":", a blank
// line, then the page's text.

#include <QString>

namespace mako68 {

inline constexpr int kProductHelpPages = 3;

// Caption of help menu item i (0..2).
QString ProductHelpCaption(int page);
// The full text of page i (0..2).
QString ProductHelpPage(int page);

}  // namespace mako68
