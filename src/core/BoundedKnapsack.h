#pragma once
// The bounded knapsack: copies of items, each at most `most` times, of greatest total value
// within a capacity. Exact, by a table over the capacity; an item whose bound cannot bind is
// taken unbounded in one pass, the others split into chunks of 1, 2, 4, ... copies. Ties keep
// the earlier choice, so the result depends only on the input. Qt-free; one object per thread.

#include <cstdint>
#include <vector>

namespace mako68 {

struct KnapsackItem {
    int size = 1;  // at least 1
    double value = 0;
    int most = 0;
};

class BoundedKnapsack {
public:
    // Copies per item; items of no value or no size within the capacity get none.
    std::vector<int> Solve(const std::vector<KnapsackItem>& items, int capacity);

    // Table cells filled so far.
    std::int64_t Work() const { return work_; }

private:
    std::int64_t work_ = 0;
    std::vector<double> best_;
    std::vector<std::uint8_t> took_;
};

}  // namespace mako68
