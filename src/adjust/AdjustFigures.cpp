/*
 * Derives the adjustment window's figures by reading the session's current view (page, block, part
 * and orientation), its working copy and its sheet. Each function stands alone and only reads the
 * session. Calls that depend on the view return nothing, or a zero text, when the selected index
 * is out of range.
 */
#include "adjust/AdjustFigures.h"

#include <algorithm>

#include "core/NumberText.h"

namespace mako68 {

std::string PageUtilText(const AdjustSession& session) {
    const AdjustSheet& s = session.sheet();
    const int p = session.view().page;
    // This guard also keeps the division below from dividing by zero or reading outside the copy's
    // pages.
    if (s.ae <= 0 || p < 1 || p > session.copy().pageCount) return FormatPercent(0, 1);
    double used = 0;
    // The sum runs over every slot up to kMaxKinds, not only up to s.kinds.
    for (int i = 1; i <= kMaxKinds; ++i) {
        used += double(session.copy().pieces[p][i]) * s.area[i];
    }
    return FormatPercent(used / double(s.ae), 1);
}

std::optional<BlockFigures> CurrentBlockFigures(const AdjustSession& session) {
    const std::vector<Block> blocks = session.Blocks();
    const int b = session.view().block;
    if (b < 1 || b > static_cast<int>(blocks.size())) return std::nullopt;
    const AdjustSheet& s = session.sheet();
    const Block& blk = blocks[b - 1];
    BlockFigures f;
    f.rect = BlockRect(s, blk);
    f.columns = std::max(blk.nx, 1);
    f.rows = std::max(blk.ny, 1);
    f.limits = FitLimitsOf(s, blk);
    return f;
}

std::optional<PartFigures> CurrentPartFigures(const AdjustSession& session) {
    const AdjustSheet& s = session.sheet();
    const int i = session.view().part;
    if (!s.IsPart(i)) return std::nullopt;
    // Length and width swap only when the view's orientation is 'Y' and the part is free; a fixed
    // part always shows its own length first.
    const bool turned = session.view().orient == 'Y' && s.Free(i);
    return PartFigures{turned ? s.wid[i] : s.len[i], turned ? s.len[i] : s.wid[i], s.qty[i],
                       session.copy().placed[i]};
}

Completion CompletionOf(const AdjustSession& session) {
    const AdjustSheet& s = session.sheet();
    std::int64_t placed = 0;
    Completion c;
    for (int i = 1; i <= s.kinds; ++i) {
        const std::int32_t q = session.copy().placed[i];
        placed += q;
        c.placed.push_back(NumberWithLeadingBlank(q) + (q != s.qty[i] ? "*" : ""));
    }
    const std::int64_t demand = session.totalDemand();
    // Integer division truncates. For example, 7 placed out of 9 demanded gives 700 / 9 = 77. Only
    // the bar is capped at 100; the text may go above it.
    const std::int64_t hundredths = demand > 0 ? placed * 100 / demand : 0;
    c.text = std::to_string(hundredths) + "%";
    c.bar = static_cast<int>(std::min<std::int64_t>(hundredths, 100));
    return c;
}

}  // namespace mako68
