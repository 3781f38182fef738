#include "optimizer/GuillotinePatterns.h"

#include <algorithm>
#include <numeric>

namespace mako68 {

GuillotinePatterns::GuillotinePatterns(const PlanModel& m) : kinds_(m.PartKinds) {
    for (const bool across : {false, true}) {
        Frame f;
        f.across = across;
        const int sheetX = across ? m.SheetWidK : m.SheetLenK;
        const int sheetY = across ? m.SheetLenK : m.SheetWidK;
        int unit = std::gcd(sheetX, sheetY);
        std::vector<ItemType> types;
        for (int j = 1; j <= m.PartKinds; ++j) {
            // Orientation as placed on the sheet: "X" puts the length along the sheet's length.
            for (const char orient : {'X', 'Y'}) {
                if (orient == 'Y' && (m.PartFixed[j] != 0 || m.PartLenK[j] == m.PartWidK[j])) break;
                const int alongLength = orient == 'X' ? m.PartLenK[j] : m.PartWidK[j];
                const int alongWidth = orient == 'X' ? m.PartWidK[j] : m.PartLenK[j];
                const int w = across ? alongWidth : alongLength;
                const int h = across ? alongLength : alongWidth;
                if (w <= 0 || h <= 0 || w > sheetX || h > sheetY) continue;
                types.push_back({j - 1, orient, w, h});
                unit = std::gcd(unit, std::gcd(w, h));
            }
        }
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

std::vector<GuillotinePattern> GuillotinePatterns::Best(const std::vector<double>& prices,
                                                        const std::vector<std::int32_t>& bounds) {
    std::vector<GuillotinePattern> out;
    for (const Frame& f : frames_) {
        GuillotinePattern p = BestIn(f, prices, bounds);
        if (!p.blocks.empty()) out.push_back(std::move(p));
    }
    return out;
}

GuillotinePatterns::Strip GuillotinePatterns::FillStrip(const Frame& f, int width,
                                                        const std::vector<double>& prices,
                                                        const std::vector<std::int32_t>& bounds) {
    // One way of turning per kind, the denser one: two would each claim the kind's whole bound.
    std::vector<int> typeOfKind(kinds_, -1);
    std::vector<double> density(kinds_, 0.0);
    for (int t = 0; t < static_cast<int>(f.types.size()); ++t) {
        const ItemType& it = f.types[t];
        const int k = it.kind;
        if (it.w > width || prices[k] <= 0 || bounds[k] <= 0) continue;
        const int n = std::min({width / it.w, bounds[k], kMaxBlockLines});
        const double d = prices[k] * n / it.h;
        if (typeOfKind[k] < 0 || d > density[k] + 1e-12) {
            typeOfKind[k] = t;
            density[k] = d;
        }
    }
    // Filling a row's rest: parts no higher than its lead, the best price per width first; a
    // lower part's strip above it is trimmed off as waste.
    std::vector<int> fillers;
    for (int t = 0; t < static_cast<int>(f.types.size()); ++t) {
        const ItemType& it = f.types[t];
        if (it.w <= width && prices[it.kind] > 0 && bounds[it.kind] > 0) fillers.push_back(t);
    }
    std::stable_sort(fillers.begin(), fillers.end(), [&f, &prices](int a, int b) {
        return prices[f.types[a].kind] * f.types[b].w > prices[f.types[b].kind] * f.types[a].w;
    });
    std::vector<KnapsackItem> items;
    std::vector<Segment> rowsOf;
    for (int k = 0; k < kinds_; ++k) {
        const int t = typeOfKind[k];
        if (t < 0) continue;
        const ItemType& lead = f.types[t];
        Segment row;
        const int n = std::min({width / lead.w, bounds[k], kMaxBlockLines});
        row.parts.push_back({t, n});
        int left = width - n * lead.w;
        double value = prices[k] * n;
        int most = std::min((bounds[k] + n - 1) / n, kMaxBlockLines);
        // The rest of the row's width: the most valuable parts no higher than the lead.
        std::vector<KnapsackItem> rest;
        std::vector<int> restTypes;
        for (const int u : fillers) {
            const ItemType& it = f.types[u];
            if (it.h > lead.h || it.w > left || it.kind == k) continue;
            rest.push_back({it.w, prices[it.kind], std::min(bounds[it.kind], kMaxBlockLines)});
            restTypes.push_back(u);
        }
        const std::vector<int> taken =
            rest.empty() ? std::vector<int>() : knapsack_.Solve(rest, left);
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const int m = taken[i];
            if (m == 0) continue;
            const ItemType& it = f.types[restTypes[i]];
            row.parts.push_back({restTypes[i], m});
            left -= m * it.w;
            value += prices[it.kind] * m;
            most = std::min(most, std::max(1, bounds[it.kind] / m));
        }
        items.push_back({lead.h, value, most});
        rowsOf.push_back(std::move(row));
    }
    Strip s;
    s.width = width;
    s.counts.assign(kinds_, 0);
    const std::vector<int> copies = knapsack_.Solve(items, f.height);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (copies[i] == 0) continue;
        Segment seg = rowsOf[i];
        seg.rows = copies[i];
        for (const RowPart& part : seg.parts) {
            s.counts[f.types[part.type].kind] += part.perRow * seg.rows;
        }
        s.segments.push_back(std::move(seg));
        s.value += items[i].value * copies[i];
    }
    return s;
}

// Takes surplus pieces out of the last rows that hold them: whole rows while every part of the
// row is surplus, otherwise a last row of its own with fewer parts, so no kind exceeds its bound.
void GuillotinePatterns::Trim(const Frame& f, std::vector<Strip>& strips,
                              const std::vector<std::int32_t>& bounds) const {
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
                    if (!whole && p.perRow > cut) last.parts.push_back({p.type, p.perRow - cut});
                }
                // kept is reversed below: a shortened row ends the stack.
                if (!last.parts.empty()) kept.push_back(std::move(last));
            }
            if (seg.rows > 0) kept.push_back(std::move(seg));
        }
        std::reverse(kept.begin(), kept.end());
        s->segments = std::move(kept);
    }
}

std::vector<GuillotinePatterns::Strip> GuillotinePatterns::ChooseStrips(
    const Frame& f, int room, const std::vector<double>& prices,
    const std::vector<std::int32_t>& bounds) {
    // Strip widths: the widths of the parts worth placing.
    std::vector<int> widths;
    for (const ItemType& it : f.types) {
        if (it.w <= room && prices[it.kind] > 0 && bounds[it.kind] > 0) widths.push_back(it.w);
    }
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

    std::vector<Strip> strips;
    std::vector<KnapsackItem> items;
    for (const int w : widths) {
        Strip s = FillStrip(f, w, prices, bounds);
        if (s.value <= 0) continue;
        int most = room / w;
        for (int k = 0; k < kinds_; ++k) {
            if (s.counts[k] > 0) most = std::min(most, std::max(1, bounds[k] / s.counts[k]));
        }
        items.push_back({w, s.value, most});
        strips.push_back(std::move(s));
    }
    const std::vector<int> copies = knapsack_.Solve(items, room);
    std::vector<Strip> chosen;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        for (int c = 0; c < copies[i]; ++c) chosen.push_back(strips[i]);
    }
    return chosen;
}

GuillotinePattern GuillotinePatterns::BestIn(const Frame& f, const std::vector<double>& prices,
                                             const std::vector<std::int32_t>& bounds) {
    // Different strips may share a kind beyond its bound. The chosen strips are therefore
    // filled again one by one, densest first, from what the earlier ones left; width that
    // frees up is chosen for again.
    std::vector<std::int32_t> left = bounds;
    std::vector<Strip> placed;
    int room = f.width;
    for (int round = 0; round < 4 && room > 0; ++round) {
        std::vector<Strip> chosen = ChooseStrips(f, room, prices, left);
        std::stable_sort(chosen.begin(), chosen.end(), [](const Strip& a, const Strip& b) {
            return a.value * b.width > b.value * a.width;
        });
        bool added = false;
        for (const Strip& c : chosen) {
            Strip s = FillStrip(f, c.width, prices, left);
            if (s.value <= 0) continue;
            for (int k = 0; k < kinds_; ++k) left[k] = std::max(0, left[k] - s.counts[k]);
            room -= s.width;
            placed.push_back(std::move(s));
            added = true;
        }
        if (!added) break;
    }
    // Widest strips first, so the sheet reads from the big parts to the offcut.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Strip& a, const Strip& b) { return a.width > b.width; });
    std::vector<Strip>& chosen = placed;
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
                    const int fx = (x + across) * f.unit;
                    const int fy = (y + r * height) * f.unit;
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

}  // namespace mako68
