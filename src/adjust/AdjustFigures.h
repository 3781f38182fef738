#pragma once
// The figures the adjustment window shows, computed from the session: the current page's
// utilisation, the current block's measures and limits, the current part, and the completion
// with the parts grid's "已排" texts. Texts are UTF-8 and exactly as shown.

#include <string>
#include <vector>

#include "adjust/AdjustSession.h"

namespace mako68 {

// Σ C(p, i) × Ai' / Ae of the current page, "0.0%".
std::string PageUtilText(const AdjustSession& session);

struct BlockFigures {
    MmRect rect;      // Qx0, Qy0, Qx, Qy
    int columns = 1;  // QnX, never shown below 1
    int rows = 1;     // QnY
    FitLimits limits;
};
// The current block's figures; none when no block is current.
std::optional<BlockFigures> CurrentBlockFigures(const AdjustSession& session);

struct PartFigures {
    int length = 0;  // Xlj: along x in the shown orientation
    int width = 0;   // Ylj
    int demand = 0;  // XQL
    int placed = 0;  // YPS
};
// The current part's figures; none outside 1..N.
std::optional<PartFigures> CurrentPartFigures(const AdjustSession& session);

struct Completion {
    std::string text;                 // Ywc: ΣQ / ΣD in whole hundredths, "0%"; may pass 100 %
    int bar = 0;                      // PyWc 0..100
    std::vector<std::string> placed;  // "已排" cell of part i at [i - 1]: " n", "*" when Q ≠ D
};
Completion CompletionOf(const AdjustSession& session);

}  // namespace mako68
