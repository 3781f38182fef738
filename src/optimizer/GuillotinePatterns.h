#pragma once
// Three-stage guillotine patterns of greatest value: first cuts across the whole sheet make
// strips, second cuts make each strip's rows of one part height, third cuts separate the parts
// of a row (three-stage, not exact: a part lower than its row has the rest trimmed off as waste,
// and the trim is not counted as a stage). A row is led by one kind turned one way and takes parts
// of other kinds no higher than the lead into the width it leaves, so a strip is a stack of blocks
// and the pattern is written in ordinary block codes. Strips run
// along either side of the sheet. Strip contents and strip choice are knapsack tables over the
// sheet's sizes (divided by their common divisor). Deterministic; Qt-free; one object per thread.

#include <cstdint>
#include <vector>

#include "core/BoundedKnapsack.h"
#include "optimizer/BlockCode.h"
#include "optimizer/PlanModel.h"

namespace mako68 {

struct GuillotinePattern {
    std::vector<Block> blocks;         // sheet coordinates, kerf-inflated
    std::vector<std::int32_t> counts;  // pieces per kind, kind k at k - 1
    double value = 0;                  // sum of counts x prices
};

class GuillotinePatterns {
public:
    // The kinds and sheet of a prepared model (kerf-inflated sizes, grain flags).
    explicit GuillotinePatterns(const PlanModel& model);

    // The best pattern with strips along the sheet's length and the best with strips along its
    // width, for prices per kind (k - 1 for kind k) and at most bounds pieces of each kind.
    // Kinds without a positive price or bound are left out. Patterns without pieces are dropped.
    std::vector<GuillotinePattern> Best(const std::vector<double>& prices,
                                        const std::vector<std::int32_t>& bounds);

    // Table cells filled so far: the work measure of the effort.
    std::int64_t Work() const { return knapsack_.Work(); }

private:
    struct ItemType {
        int kind;     // 0-based
        char orient;  // as placed on the sheet
        int w;        // across the strip (frame units)
        int h;        // along the strip
    };
    struct Frame {
        bool across;  // strips run along the sheet's width (frame x = sheet y)
        int width;    // frame x extent, in units
        int height;
        int unit;
        std::vector<ItemType> types;
    };
    struct RowPart {
        int type;
        int perRow;
    };
    // `rows` equal rows side by side parts, the first the row's lead.
    struct Segment {
        std::vector<RowPart> parts;
        int rows = 0;
    };
    struct Strip {
        int width = 0;
        double value = 0;
        std::vector<Segment> segments;
        std::vector<std::int32_t> counts;
    };

    GuillotinePattern BestIn(const Frame& frame, const std::vector<double>& prices,
                             const std::vector<std::int32_t>& bounds);
    std::vector<Strip> ChooseStrips(const Frame& frame, int room, const std::vector<double>& prices,
                                    const std::vector<std::int32_t>& bounds);
    Strip FillStrip(const Frame& frame, int width, const std::vector<double>& prices,
                    const std::vector<std::int32_t>& bounds);
    void Trim(const Frame& frame, std::vector<Strip>& strips,
              const std::vector<std::int32_t>& bounds) const;

    int kinds_ = 0;
    std::vector<Frame> frames_;
    BoundedKnapsack knapsack_;
};

}  // namespace mako68
