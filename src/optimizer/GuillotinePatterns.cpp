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
    std::vector<KnapsackItem> items;
    std::vector<int> typeOf;
    std::vector<int> perRow;
    for (int k = 0; k < kinds_; ++k) {
        const int t = typeOfKind[k];
        if (t < 0) continue;
        const ItemType& it = f.types[t];
        const int n = std::min({width / it.w, bounds[k], kMaxBlockLines});
        const int rows = std::min((bounds[k] + n - 1) / n, kMaxBlockLines);
        items.push_back({it.h, prices[k] * n, rows});
        typeOf.push_back(t);
        perRow.push_back(n);
    }
    Strip s;
    s.width = width;
    s.counts.assign(kinds_, 0);
    const std::vector<int> copies = knapsack_.Solve(items, f.height);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (copies[i] == 0) continue;
        s.segments.push_back({typeOf[i], perRow[i], copies[i]});
        s.counts[f.types[typeOf[i]].kind] += perRow[i] * copies[i];
        s.value += items[i].value * copies[i];
    }
    return s;
}

// Takes surplus pieces out of the last rows that hold them: whole rows first, then a shorter
// last row (its own block), so no kind exceeds its bound.
void GuillotinePatterns::Trim(const Frame& f, std::vector<Strip>& strips,
                              const std::vector<std::int32_t>& bounds) const {
    std::vector<std::int64_t> surplus(kinds_, 0);
    for (int k = 0; k < kinds_; ++k) surplus[k] = -static_cast<std::int64_t>(bounds[k]);
    for (const Strip& s : strips) {
        for (int k = 0; k < kinds_; ++k) surplus[k] += s.counts[k];
    }
    for (auto s = strips.rbegin(); s != strips.rend(); ++s) {
        std::vector<Segment> kept;
        for (auto g = s->segments.rbegin(); g != s->segments.rend(); ++g) {
            Segment seg = *g;
            const int k = f.types[seg.type].kind;
            while (surplus[k] >= seg.perRow && seg.rows > 0) {
                --seg.rows;
                surplus[k] -= seg.perRow;
                s->counts[k] -= seg.perRow;
            }
            if (surplus[k] > 0 && seg.rows > 0) {
                Segment last{seg.type, seg.perRow - static_cast<int>(surplus[k]), 1};
                s->counts[k] -= static_cast<std::int32_t>(surplus[k]);
                surplus[k] = 0;
                --seg.rows;
                kept.push_back(last);  // kept is reversed below: the short row ends the stack
            }
            if (seg.rows > 0) kept.push_back(seg);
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
            const ItemType& it = f.types[g.type];
            Block b;
            b.kind = it.kind + 1;
            b.orient = it.orient;
            const int fx = x * f.unit;
            const int fy = y * f.unit;
            if (f.across) {
                b.nx = g.rows;
                b.ny = g.perRow;
                b.x = fy;
                b.y = fx;
            } else {
                b.nx = g.perRow;
                b.ny = g.rows;
                b.x = fx;
                b.y = fy;
            }
            p.blocks.push_back(b);
            p.counts[it.kind] += g.perRow * g.rows;
            y += it.h * g.rows;
        }
        x += s.width;
    }
    for (int k = 0; k < kinds_; ++k) p.value += prices[k] * p.counts[k];
    return p;
}

}  // namespace mako68
