/*
 * Solves the bounded knapsack by filling one table over capacities 0..capacity, entry by entry. An
 * item whose bound cannot bind becomes one unbounded entry, and the others become chunks of
 * copies. took_ marks, per entry and capacity, where the entry improved the best value, and a walk
 * back from the full capacity turns these marks into copies per item. best_ and took_ are reused
 * between calls, and work_ only grows.
 */
#include "core/BoundedKnapsack.h"

#include <algorithm>
#include <cstddef>

namespace mako68 {

namespace {
constexpr double kBetter = 1e-12;
}

std::vector<int> BoundedKnapsack::Solve(const std::vector<KnapsackItem>& items, int capacity) {
    std::vector<int> copies(items.size(), 0);
    if (capacity <= 0) return copies;
    struct Entry {
        std::size_t item;
        int copies;  // 0: unbounded
        int size;
        double value;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const KnapsackItem& it = items[i];
        if (it.value <= 0 || it.most <= 0 || it.size <= 0 || it.size > capacity) continue;
        // E.g. size 300 with capacity 1000: at most 3 copies fit, so a bound of 5 cannot bind.
        if (it.most >= capacity / it.size) {
            entries.push_back({i, 0, it.size, it.value});
            continue;
        }
        int left = it.most;
        // A bound of 5 gives chunks of 1, 2 and 2, whose sums reach every count from 0 to 5.
        for (int chunk = 1; left > 0; chunk *= 2) {
            const int take = std::min(chunk, left);
            entries.push_back({i, take, it.size * take, it.value * take});
            left -= take;
        }
    }
    const auto cap = static_cast<std::size_t>(capacity);
    const std::size_t stride = cap + 1;
    best_.assign(stride, 0.0);
    took_.assign(entries.size() * stride, 0);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const auto size = static_cast<std::size_t>(entries[e].size);
        const double value = entries[e].value;
        std::uint8_t* took = &took_[e * stride];
        if (entries[e].copies == 0) {
            // Rising capacities let the entry be taken again at the same pass.
            for (std::size_t c = size; c <= cap; ++c) {
                const double v = best_[c - size] + value;
                // An improvement must exceed kBetter, so ties keep the earlier entry.
                if (v > best_[c] + kBetter) {
                    best_[c] = v;
                    took[c] = 1;
                }
            }
        } else {
            // Falling capacities take each chunk at most once.
            for (std::size_t c = cap; c >= size; --c) {
                const double v = best_[c - size] + value;
                if (v > best_[c] + kBetter) {
                    best_[c] = v;
                    took[c] = 1;
                }
                if (c == size) break;
            }
        }
        work_ += static_cast<std::int64_t>(cap - size + 1);
    }
    std::size_t c = cap;
    for (std::size_t e = entries.size(); e-- > 0;) {
        while (took_[e * stride + c] != 0) {
            copies[entries[e].item] += entries[e].copies == 0 ? 1 : entries[e].copies;
            c -= static_cast<std::size_t>(entries[e].size);
            if (entries[e].copies != 0) break;
        }
    }
    return copies;
}

}  // namespace mako68
