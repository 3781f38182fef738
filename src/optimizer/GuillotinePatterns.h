#pragma once
// Three-stage guillotine patterns of great value: first cuts across the whole sheet make strips,
// second cuts make each strip's rows, third cuts separate the parts of a row (three-stage, not
// exact: a part lower than its row has the rest trimmed off as waste, and the trim is not counted
// as a stage). Strips run along either side of the sheet. The best row of every height at every
// width is one knapsack table over the parts sorted by height; a strip stacks rows by a knapsack
// over its height, the sheet lines up strips by a knapsack over its width. Pieces are wanted in
// bounded numbers, so the pattern is built strip by strip and row by row, each chosen again from
// what the earlier ones leave of the bounds: no kind is valued beyond its bound. Without binding
// bounds the result is the best three-stage pattern. Sizes are divided by their common divisor.
// Deterministic; Qt-free; one object per thread.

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

    // A pattern with strips along the sheet's length and one with strips along its width, for
    // prices per kind (k - 1 for kind k) and at most bounds pieces of each kind. Kinds without a
    // positive price or bound are left out. Patterns without pieces are dropped.
    std::vector<GuillotinePattern> Best(const std::vector<double>& prices,
                                        const std::vector<std::int32_t>& bounds);

    // Table cells filled so far: the work measure of the effort.
    std::int64_t Work() const { return knapsack_.Work() + work_; }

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
    // `rows` equal rows of parts side by side, the highest first.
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

    // The best row of every height (prefix of the types by height) at every width up to
    // maxWidth: a 0/1 knapsack over the types split into chunks, snapshotted per height.
    struct RowTable {
        struct Chunk {
            int type;
            int copies;
            int size;
            double value;
        };
        int maxWidth = 0;
        std::vector<int> heights;    // per group, ascending
        std::vector<int> groupEnd;   // chunks of groups 0..g end here
        std::vector<double> values;  // group x (maxWidth + 1)
        std::vector<Chunk> chunks;
        std::vector<std::uint8_t> took;  // chunk x (maxWidth + 1)
    };
    struct Row {
        Segment segment;  // rows left 0
        int height = 0;
        double value = 0;
        std::vector<std::int32_t> counts;
    };

    GuillotinePattern BestIn(const Frame& frame, const std::vector<double>& prices,
                             const std::vector<std::int32_t>& bounds);
    GuillotinePattern Layout(const Frame& frame, std::vector<Strip>& strips,
                             const std::vector<double>& prices,
                             const std::vector<std::int32_t>& bounds);
    void BuildRows(const Frame& frame, int maxWidth, int maxHeight,
                   const std::vector<double>& prices, const std::vector<std::int32_t>& left,
                   RowTable& table);
    Row RowOf(const Frame& frame, const RowTable& table, int group, int width,
              const std::vector<double>& prices, const std::vector<std::int32_t>& left);
    // Rows worth stacking in a strip of this width and height, and the copies of each the
    // strip knapsack takes.
    std::vector<Row> StripRows(const Frame& frame, const RowTable& table, int width, int height,
                               const std::vector<double>& prices,
                               const std::vector<std::int32_t>& left, std::vector<int>& copies);
    Strip BuildStrip(const Frame& frame, int width, const std::vector<double>& prices,
                     std::vector<std::int32_t>& left);
    void Trim(const Frame& frame, std::vector<Strip>& strips,
              const std::vector<std::int32_t>& bounds) const;

    int kinds_ = 0;
    std::vector<Frame> frames_;
    BoundedKnapsack knapsack_;
    std::int64_t work_ = 0;
    RowTable rows_;
};

}  // namespace mako68
