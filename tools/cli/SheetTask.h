#pragma once
// A panel task from a parts list in CSV/TSV (as a spreadsheet program writes it) and the sheet
// given on the command line.

#include <optional>
#include <string>
#include <string_view>

#include "optimizer/TaskLoading.h"

// `sheet` is "LENGTHxWIDTH" (x, X, × or *), `kerf` a number of mm. On failure returns nullopt
// and a one-line reason naming the first bad row and how many more there are.
std::optional<mako68::Task> TaskFromPartsSheet(std::string_view bytes, const std::string& sheet,
                                               const std::string& kerf, std::string& error);
