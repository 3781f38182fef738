/*
 * Builds value-maximising guillotine layouts for one sheet in two frames: lengthwise, and turned
 * so that strips run across. The constructor scales each frame by a common divisor of sheet and
 * part sizes. BestIn fills a frame with strips chosen by a knapsack over strip widths. Each width
 * is valued by StripRows, which stacks rows by a knapsack over heights; each row comes from
 * BuildRows, a bounded knapsack over widths built up by part height. BuildStrip fills each chosen
 * strip, lowering the remaining bounds, and Layout trims any surplus and emits blocks in sheet
 * coordinates.
 */
#include "optimizer/GuillotinePatterns.h"

#include <algorithm>
#include <numeric>

namespace mako68 {

GuillotinePatterns::GuillotinePatterns(const PlanModel& m) : kinds_(m.PartKinds) {
    for (const bool across : {false, true}) {
        Frame f;
        f.across = across;
        // In the across frame the sheet axes swap, so frame x is always the direction strips are
        // laid along.
        const int sheetX = across ? m.SheetWidK : m.SheetLenK;
        const int sheetY = across ? m.SheetLenK : m.SheetWidK;
        // The unit divides the sheet and every fitting part: a 2440 x 1220 sheet and a 600 x 300
        // part give 20, a 122 x 61 frame and a 30 x 15 part.
        int unit = std::gcd(sheetX, sheetY);
        std::vector<ItemType> types;
        for (int j = 1; j <= m.PartKinds; ++j) {
            // Orientation as placed on the sheet: "X" puts the length along the sheet's length.
            for (const char orient : {'X', 'Y'}) {
                // The break skips 'Y' for fixed or square parts; a turned square is the same item.
                if (orient == 'Y' && (m.PartFixed[j] != 0 || m.PartLenK[j] == m.PartWidK[j])) break;
                const int alongLength = orient == 'X' ? m.PartLenK[j] : m.PartWidK[j];
                const int alongWidth = orient == 'X' ? m.PartWidK[j] : m.PartLenK[j];
                const int w = across ? alongWidth : alongLength;
                const int h = across ? alongLength : alongWidth;
                // Parts that fit no way in this frame are left out of it.
                if (w <= 0 || h <= 0 || w > sheetX || h > sheetY) continue;
                types.push_back({j - 1, orient, w, h});
                unit = std::gcd(unit, std::gcd(w, h));
            }
        }
        // The floor of 1 avoids dividing by zero when every size is zero; otherwise the unit
        // divides each size exactly.
        f.unit = std::max(unit, 1);
        f.width = sheetX / f.unit;
        f.height = sheetY / f.unit;
        for (ItemType& t : types) {
            t.w /= f.unit;
            t.h /= f.unit;
        }
        f.types = std::move(types);
        frames_.push_back(std::move(f));
    }
}

// Takes surplus pieces out of the last rows that hold them: whole rows while every part of the
// row is surplus, otherwise a last row of its own with fewer parts, so no kind exceeds its bound.
void GuillotinePatterns::Trim(const Frame& f, std::vector<Strip>& strips,
                              const std::vector<std::int32_t>& bounds) const {
    // Surplus starts at minus the bound, so after the strips are added, a positive value is the
    // count over the bound.
    std::vector<std::int64_t> surplus(kinds_, 0);
    for (int k = 0; k < kinds_; ++k) surplus[k] = -static_cast<std::int64_t>(bounds[k]);
    for (const Strip& s : strips) {
        for (int k = 0; k < kinds_; ++k) surplus[k] += s.counts[k];
    }
    const auto kindOf = [&f](const RowPart& p) { return f.types[p.type].kind; };
    for (auto s = strips.rbegin(); s != strips.rend(); ++s) {
        std::vector<Segment> kept;
        for (auto g = s->segments.rbegin(); g != s->segments.rend(); ++g) {
            Segment seg = *g;
            for (;;) {
                // whole holds when every part of the row is surplus by a full perRow, so the row
                // goes entirely. Three rows of 4 A with surplus 6 become one row of 4 followed by
                // a shortened row of 2.
                bool whole = seg.rows > 0;
                bool any = false;
                for (const RowPart& p : seg.parts) {
                    whole = whole && surplus[kindOf(p)] >= p.perRow;
                    any = any || surplus[kindOf(p)] > 0;
                }
                if (seg.rows == 0 || !any) break;
                --seg.rows;
                Segment last;
                last.rows = 1;
                for (const RowPart& p : seg.parts) {
                    const int k = kindOf(p);
                    // A kind still short of its bound gives nothing.
                    const auto cut =
                        static_cast<int>(std::clamp<std::int64_t>(surplus[k], 0, p.perRow));
                    surplus[k] -= cut;
                    s->counts[k] -= cut;
                    // When whole, the dropped row is not re-added.
                    if (!whole && p.perRow > cut) last.parts.push_back({p.type, p.perRow - cut});
                }
                // kept is reversed below: a shortened row ends the stack.
                if (!last.parts.empty()) kept.push_back(std::move(last));
            }
            if (seg.rows > 0) kept.push_back(std::move(seg));
        }
        // Segments were collected from the end, so the reversal restores the stacking order.
        std::reverse(kept.begin(), kept.end());
        s->segments = std::move(kept);
    }
}

GuillotinePattern GuillotinePatterns::Layout(const Frame& f, std::vector<Strip>& placed,
                                             const std::vector<double>& prices,
                                             const std::vector<std::int32_t>& bounds) {
    // Widest strips first, so the sheet reads from the big parts to the offcut.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Strip& a, const Strip& b) { return a.width > b.width; });
    std::vector<Strip>& chosen = placed;
    // chosen is placed itself, so Trim changes the caller's strips in place.
    Trim(f, chosen, bounds);

    GuillotinePattern p;
    p.counts.assign(kinds_, 0);
    int x = 0;
    for (const Strip& s : chosen) {
        int y = 0;
        for (const Segment& g : s.segments) {
            int height = 0;
            for (const RowPart& part : g.parts) height = std::max(height, f.types[part.type].h);
            int across = 0;
            for (const RowPart& part : g.parts) {
                const ItemType& it = f.types[part.type];
                // Parts as high as the row stack into one block; lower ones are trimmed row by
                // row, so each row gets a block of its own.
                const bool full = it.h == height;
                for (int r = 0; r < (full ? 1 : g.rows); ++r) {
                    const int lines = full ? g.rows : 1;
                    Block b;
                    b.kind = it.kind + 1;
                    b.orient = it.orient;
                    // Frame units are scaled back to inflated sheet mm.
                    const int fx = (x + across) * f.unit;
                    const int fy = (y + r * height) * f.unit;
                    // The across frame swaps back: frame x is sheet y, and a strip's lines run
                    // along sheet x.
                    if (f.across) {
                        b.nx = lines;
                        b.ny = part.perRow;
                        b.x = fy;
                        b.y = fx;
                    } else {
                        b.nx = part.perRow;
                        b.ny = lines;
                        b.x = fx;
                        b.y = fy;
                    }
                    p.blocks.push_back(b);
                }
                p.counts[it.kind] += part.perRow * g.rows;
                across += it.w * part.perRow;
            }
            y += height * g.rows;
        }
        x += s.width;
    }
    for (int k = 0; k < kinds_; ++k) p.value += prices[k] * p.counts[k];
    return p;
}


namespace {
// Tolerance for value comparisons, so float noise never counts as a gain.
constexpr double kGain = 1e-9;
}

std::vector<GuillotinePattern> GuillotinePatterns::Best(
    const std::vector<double>& prices, const std::vector<std::int32_t>& bounds) {
    std::vector<GuillotinePattern> out;
    for (const Frame& f : frames_) {
        GuillotinePattern p = BestIn(f, prices, bounds);
        // Frames with no block placed give nothing, so at most two patterns come back.
        if (!p.blocks.empty()) out.push_back(std::move(p));
    }
    return out;
}

void GuillotinePatterns::BuildRows(const Frame& f, int maxWidth, int maxHeight,
                                   const std::vector<double>& prices,
                                   const std::vector<std::int32_t>& left, RowTable& t) {
    t.maxWidth = maxWidth;
    t.heights.clear();
    t.groupEnd.clear();
    t.chunks.clear();
    std::vector<int> order;
    for (int u = 0; u < static_cast<int>(f.types.size()); ++u) {
        const ItemType& it = f.types[u];
        // Only types that fit, have a positive price and still have pieces left enter the row.
        if (it.w <= maxWidth && it.h <= maxHeight && prices[it.kind] > 0 && left[it.kind] > 0)
            order.push_back(u);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&f](int a, int b) { return f.types[a].h < f.types[b].h; });
    const auto stride = static_cast<std::size_t>(maxWidth) + 1;
    for (const int u : order) {
        const ItemType& it = f.types[u];
        if (t.heights.empty() || t.heights.back() != it.h) {
            if (!t.heights.empty()) t.groupEnd.push_back(static_cast<int>(t.chunks.size()));
            t.heights.push_back(it.h);
        }
        // Copies are split into chunks 1, 2, 4, … and a remainder, so a 0/1 knapsack covers every
        // count: 6 gives 1, 2 and 3.
        int most = std::min({left[it.kind], maxWidth / it.w, kMaxBlockLines});
        for (int chunk = 1; most > 0; chunk *= 2) {
            const int take = std::min(chunk, most);
            t.chunks.push_back({u, take, it.w * take, prices[it.kind] * take});
            most -= take;
        }
    }
    if (!t.heights.empty()) t.groupEnd.push_back(static_cast<int>(t.chunks.size()));
    // values holds, per height group and width, the best row using types no higher than that
    // group; took holds one bit per chunk and width.
    t.values.assign(t.heights.size() * stride, 0.0);
    t.took.assign(t.chunks.size() * stride, 0);
    std::vector<double> best(stride, 0.0);
    std::size_t group = 0;
    for (std::size_t e = 0; e < t.chunks.size(); ++e) {
        const auto size = static_cast<std::size_t>(t.chunks[e].size);
        const double value = t.chunks[e].value;
        std::uint8_t* took = &t.took[e * stride];
        // Capacities are walked downward so each chunk is used at most once. The break at c ==
        // size stops before the unsigned c would wrap past zero.
        for (std::size_t c = stride - 1; c >= size; --c) {
            const double v = best[c - size] + value;
            if (v > best[c] + 1e-12) {
                best[c] = v;
                took[c] = 1;
            }
            if (c == size) break;
        }
        work_ += static_cast<std::int64_t>(stride);
        // Snapshot after a group's last chunk, before any higher type joins.
        if (static_cast<int>(e) + 1 == t.groupEnd[group]) {
            std::copy(best.begin(), best.end(), t.values.begin() + group * stride);
            ++group;
        }
    }
}

GuillotinePatterns::Row GuillotinePatterns::RowOf(const Frame& f, const RowTable& t, int group,
                                                  int width, const std::vector<double>& prices,
                                                  const std::vector<std::int32_t>& left) {
    const auto stride = static_cast<std::size_t>(t.maxWidth) + 1;
    std::vector<int> perType(f.types.size(), 0);
    auto c = static_cast<std::size_t>(width);
    // Backtracks the took bits from the group's last chunk down to the first, subtracting each
    // taken chunk's size from the capacity.
    for (int e = t.groupEnd[group]; e-- > 0;) {
        if (t.took[static_cast<std::size_t>(e) * stride + c] == 0) continue;
        perType[t.chunks[e].type] += t.chunks[e].copies;
        c -= static_cast<std::size_t>(t.chunks[e].size);
    }
    work_ += t.groupEnd[group];
    Row row;
    row.counts.assign(kinds_, 0);
    // Both ways of turning a kind may be in one row; together they stay within its bound.
    for (int u = 0; u < static_cast<int>(f.types.size()); ++u) {
        const int k = f.types[u].kind;
        // Clipping against counts already in the row keeps both orientations of a kind within its
        // remaining bound.
        const int n = std::min(perType[u], left[k] - row.counts[k]);
        if (n <= 0) continue;
        row.segment.parts.push_back({u, n});
        row.counts[k] += n;
        row.height = std::max(row.height, f.types[u].h);
        row.value += prices[k] * n;
    }
    // The highest part leads the row.
    std::stable_sort(row.segment.parts.begin(), row.segment.parts.end(),
                     [&f](const RowPart& a, const RowPart& b) {
                         return f.types[a.type].h > f.types[b.type].h;
                     });
    return row;
}

std::vector<GuillotinePatterns::Row> GuillotinePatterns::StripRows(
    const Frame& f, const RowTable& t, int width, int height, const std::vector<double>& prices,
    const std::vector<std::int32_t>& left, std::vector<int>& copies) {
    const auto stride = static_cast<std::size_t>(t.maxWidth) + 1;
    std::vector<Row> rows;
    std::vector<KnapsackItem> items;
    double last = 0;
    // Groups stop at the first height above the strip; values never fall as groups grow, so an
    // equal value adds nothing.
    for (std::size_t g = 0; g < t.heights.size() && t.heights[g] <= height; ++g) {
        const double v = t.values[g * stride + static_cast<std::size_t>(width)];
        // A higher row worth no more than a lower one is never better.
        if (v <= last + kGain) continue;
        last = v;
        Row row = RowOf(f, t, static_cast<int>(g), width, prices, left);
        if (row.value <= kGain) continue;
        // Copies are capped by the height and by each kind's remaining pieces per row.
        int most = height / row.height;
        for (int k = 0; k < kinds_; ++k) {
            if (row.counts[k] > 0) most = std::min(most, left[k] / row.counts[k]);
        }
        if (most <= 0) continue;
        items.push_back({row.height, row.value, most});
        rows.push_back(std::move(row));
    }
    // copies lines up with rows, since rows and items are pushed together.
    copies = items.empty() ? std::vector<int>() : knapsack_.Solve(items, height);
    return rows;
}

GuillotinePatterns::Strip GuillotinePatterns::BuildStrip(const Frame& f, int width,
                                                         const std::vector<double>& prices,
                                                         std::vector<std::int32_t>& left) {
    Strip s;
    s.width = width;
    s.counts.assign(kinds_, 0);
    int room = f.height;
    RowTable t;
    while (room > 0) {
        BuildRows(f, width, room, prices, left, t);
        std::vector<int> copies;
        std::vector<Row> rows = StripRows(f, t, width, room, prices, left, copies);
        // Of the rows the knapsack stacks, the densest is certainly kept; the rest is chosen
        // again from what it leaves.
        int pick = -1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (copies[i] == 0) continue;
            // Compares value per unit height by cross-multiplying rather than dividing.
            if (pick < 0 || rows[i].value * rows[pick].height >
                                rows[pick].value * rows[i].height + kGain)
                pick = static_cast<int>(i);
        }
        if (pick < 0) break;
        Row& row = rows[pick];
        int n = copies[pick];
        for (int k = 0; k < kinds_; ++k) {
            // Recapped against left, since the knapsack's count may overrun the bounds.
            if (row.counts[k] > 0) n = std::min(n, left[k] / row.counts[k]);
        }
        if (n <= 0) break;
        row.segment.rows = n;
        for (int k = 0; k < kinds_; ++k) {
            s.counts[k] += row.counts[k] * n;
            left[k] -= row.counts[k] * n;
        }
        s.value += row.value * n;
        // room shrinks by at least one row height each pass, so the loop ends.
        room -= row.height * n;
        s.segments.push_back(std::move(row.segment));
    }
    return s;
}

GuillotinePattern GuillotinePatterns::BestIn(const Frame& f, const std::vector<double>& prices,
                                             const std::vector<std::int32_t>& bounds) {
    std::vector<std::int32_t> left = bounds;
    std::vector<Strip> placed;
    int room = f.width;
    while (room > 0) {
        // rows_ is rebuilt at full height for the width still free.
        BuildRows(f, room, f.height, prices, left, rows_);
        if (rows_.heights.empty()) break;
        // Every strip width a part sets, valued by its rows' knapsack.
        std::vector<int> widths;
        // Each distinct part width is a candidate strip width.
        for (const auto& chunk : rows_.chunks) widths.push_back(f.types[chunk.type].w);
        std::sort(widths.begin(), widths.end());
        widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
        std::vector<KnapsackItem> items;
        std::vector<int> itemWidth;
        for (const int w : widths) {
            std::vector<int> copies;
            // Values a strip of width w at full height against the current left; BuildStrip later
            // fills it for real.
            const std::vector<Row> rows = StripRows(f, rows_, w, f.height, prices, left, copies);
            double value = 0;
            std::vector<std::int64_t> counts(kinds_, 0);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                value += rows[i].value * copies[i];
                for (int k = 0; k < kinds_; ++k) counts[k] += std::int64_t{rows[i].counts[k]} * copies[i];
            }
            if (value <= kGain) continue;
            int most = room / w;
            for (int k = 0; k < kinds_; ++k) {
                if (counts[k] > 0)
                    most = std::min<std::int64_t>(most, std::max<std::int64_t>(1, left[k] / counts[k]));
            }
            items.push_back({w, value, most});
            itemWidth.push_back(w);
        }
        const std::vector<int> copies =
            items.empty() ? std::vector<int>() : knapsack_.Solve(items, room);
        // The chosen strips densest first, each filled from what the earlier ones left; width
        // that frees up is chosen for again.
        std::vector<int> chosen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (int c = 0; c < copies[i]; ++c) chosen.push_back(static_cast<int>(i));
        }
        std::stable_sort(chosen.begin(), chosen.end(), [&items](int a, int b) {
            // Densest strips by value per width are filled first, while bounds are largest.
            return items[a].value * items[b].size > items[b].value * items[a].size;
        });
        bool added = false;
        for (const int i : chosen) {
            // Earlier strips may have used up the width this one needs.
            if (itemWidth[i] > room) continue;
            Strip s = BuildStrip(f, itemWidth[i], prices, left);
            if (s.value <= kGain) continue;
            room -= s.width;
            placed.push_back(std::move(s));
            added = true;
        }
        // A pass that places no strip ends the search with the room left over.
        if (!added) break;
    }
    return Layout(f, placed, prices, bounds);
}

}  // namespace mako68
