/*
 * Turns the cells of a page into a guillotine cut sequence. DecomposeCells first checks that every
 * cell has positive size, lies on the sheet and overlaps no other. It then runs a recursive
 * Decomposer twice, first cuts at x positions and first cuts at y positions, and keeps the better
 * result. Each Split finds lines in its region that cross no cell, records them as cuts of its
 * stage, and recurses into every slice with the other direction and stage + 1. An empty slice
 * becomes an offcut and a lone cell becomes a part, all appended depth-first to one shared result.
 */
#include "optimizer/CutSequence.h"

#include <algorithm>
#include <utility>

#include "optimizer/BlockCode.h"

namespace mako68 {
namespace {

// Extent of a rectangle across the cut lines of one direction: x for lines along y.
std::int32_t Lo(const CutRect& r, bool alongY) {
    return alongY ? r.x : r.y;
}
std::int32_t Hi(const CutRect& r, bool alongY) {
    return alongY ? r.Right() : r.Bottom();
}

// The other axis stays whole: alongY, region {0,0,100,50} sliced 20..60 gives {20,0,40,50}.
CutRect Slice(const CutRect& r, bool alongY, std::int32_t lo, std::int32_t hi) {
    return alongY ? CutRect{lo, r.y, hi - lo, r.h} : CutRect{r.x, lo, r.w, hi - lo};
}

bool Inside(const CutRect& inner, const CutRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

bool Overlap(const CutRect& a, const CutRect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Keeps cells by reference, so they must outlive it. Each Split appends to result, so each
// starting direction gets its own Decomposer.
class Decomposer {
public:
    Decomposer(const std::vector<CutCell>& cells, std::int32_t kerf, UsableOffcut usable)
        : cells_(cells), kerf_(kerf), usable_(usable) {}

    bool Run(const CutRect& sheet, bool firstAlongY) {
        std::vector<int> all(cells_.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        // The sheet starts at stage 1 with freedBy 0, since no cut frees it.
        return Split(sheet, all, firstAlongY, 1, 0);
    }

    CutSequence result;

private:
    // Cell edges strictly inside the region that no cell of it straddles, less those that would
    // leave an empty piece narrower than the kerf.
    std::vector<std::int32_t> Lines(const CutRect& region, const std::vector<int>& inside,
                                    bool alongY) const {
        std::vector<std::pair<std::int32_t, std::int32_t>> spans;
        for (const int i : inside) {
            spans.emplace_back(Lo(cells_[i].rect, alongY), Hi(cells_[i].rect, alongY));
        }
        std::sort(spans.begin(), spans.end());
        const std::int32_t lo = Lo(region, alongY);
        const std::int32_t hi = Hi(region, alongY);
        std::vector<std::int32_t> lines;
        std::vector<bool> emptyBefore;  // the piece before each line holds no cell
        std::int32_t reach = lo;
        for (std::size_t s = 0; s < spans.size();) {
            const std::int32_t start = spans[s].first;
            if (start > reach && start > lo) {
                lines.push_back(start);
                emptyBefore.push_back(true);
            }
            std::int32_t end = spans[s].second;
            // The strict < keeps touching spans apart, so (0,30) and (30,50) still give a line at
            // 30.
            for (++s; s < spans.size() && spans[s].first < end; ++s) {
                end = std::max(end, spans[s].second);
            }
            if (end < hi) {
                lines.push_back(end);
                emptyBefore.push_back(false);
            }
            reach = end;
        }
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        // A piece without cells that the kerf would eat entirely needs no cut of its own.
        std::vector<std::int32_t> kept;
        std::int32_t previous = lo;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::int32_t next = i + 1 < lines.size() ? lines[i + 1] : hi;
            const bool sliverBefore = lines[i] - previous - kerf_ <= 0;
            const bool sliverAfter =
                next - lines[i] - kerf_ <= 0 && !HasCellFrom(inside, alongY, lines[i], next);
            if (sliverBefore || sliverAfter) continue;
            kept.push_back(lines[i]);
            previous = lines[i];
        }
        return kept;
    }

    bool HasCellFrom(const std::vector<int>& inside, bool alongY, std::int32_t lo,
                     std::int32_t hi) const {
        // Counts only cells lying wholly between lo and hi.
        return std::any_of(inside.begin(), inside.end(), [&](int i) {
            return Lo(cells_[i].rect, alongY) >= lo && Hi(cells_[i].rect, alongY) <= hi;
        });
    }

    // Links the piece to the 1-based cut that frees it by adding its index to that cut's freed
    // list; freedBy 0 links nothing.
    void AddPiece(CutPiece piece, int freedBy) {
        piece.freedBy = freedBy;
        const int index = static_cast<int>(result.pieces.size());
        result.pieces.push_back(piece);
        if (freedBy > 0) result.cuts[static_cast<std::size_t>(freedBy - 1)].freed.push_back(index);
    }

    bool Split(const CutRect& region, const std::vector<int>& inside, bool alongY, int stage,
               int freedBy) {
        if (inside.empty()) {
            CutPiece offcut;
            offcut.rect = region;
            // The region is inflated, so one kerf comes off each axis; a region at most a kerf
            // wide either way leaves no piece.
            offcut.length = region.w - kerf_;
            offcut.width = region.h - kerf_;
            if (offcut.length <= 0 || offcut.width <= 0) return true;  // sawdust
            // Either way round counts: 500 x 300 against minLength 400 and minWidth 250 passes the
            // first test.
            offcut.usable =
                (offcut.length >= usable_.minLength && offcut.width >= usable_.minWidth) ||
                (offcut.length >= usable_.minWidth && offcut.width >= usable_.minLength);
            AddPiece(offcut, freedBy);
            return true;
        }
        std::vector<std::int32_t> lines = Lines(region, inside, alongY);
        // The other direction is tried at the same stage before giving up.
        if (lines.empty()) {
            alongY = !alongY;
            lines = Lines(region, inside, alongY);
        }
        if (lines.empty()) {
            // A lone cell with no usable line becomes the part itself, using the cell's own rect
            // rather than the region's.
            if (inside.size() == 1) {
                const CutCell& cell = cells_[static_cast<std::size_t>(inside.front())];
                AddPiece({cell.kind, cell.rect, cell.rect.w - kerf_, cell.rect.h - kerf_, false, 0},
                         freedBy);
                return true;
            }
            // The false return unwinds every Split above it, so the result keeps only what was
            // recorded before this point.
            result.guillotine = false;
            result.problem = "这块板上没有一刀能贯穿而不切到零件";
            result.stuck = region;
            return false;
        }
        // stages ends as the deepest stage that made any cut.
        result.stages = std::max(result.stages, stage);
        const std::int32_t lo = Lo(region, alongY);
        const std::int32_t hi = Hi(region, alongY);
        // All lines of this region get consecutive numbers before any slice is split, so sub-cuts
        // are numbered after them.
        const int first = static_cast<int>(result.cuts.size()) + 1;
        std::int32_t previous = lo;
        for (const std::int32_t line : lines) {
            Cut cut;
            cut.number = static_cast<int>(result.cuts.size()) + 1;
            cut.stage = stage;
            cut.alongY = alongY;
            cut.line = line;
            cut.position = line - kerf_;
            cut.size = line - kerf_ - previous;
            cut.length = (alongY ? region.h : region.w) - kerf_;
            cut.region = region;
            result.cuts.push_back(std::move(cut));
            previous = line;
        }
        for (std::size_t s = 0; s <= lines.size(); ++s) {
            const std::int32_t from = s == 0 ? lo : lines[s - 1];
            const std::int32_t to = s == lines.size() ? hi : lines[s];
            const CutRect piece = Slice(region, alongY, from, to);
            std::vector<int> within;
            for (const int i : inside) {
                // Lines cross no cell, so each cell of the region falls inside the slice it
                // belongs to.
                if (Inside(cells_[static_cast<std::size_t>(i)].rect, piece)) within.push_back(i);
            }
            // The cut on the far side frees a piece; the last piece is freed by the last cut.
            const int freer = first + static_cast<int>(std::min(s, lines.size() - 1));
            if (!Split(piece, within, !alongY, stage + 1, freer)) return false;
        }
        return true;
    }

    const std::vector<CutCell>& cells_;
    std::int32_t kerf_;
    UsableOffcut usable_;
};

}  // namespace

CutSequence DecomposeCells(std::int32_t sheetLenK, std::int32_t sheetWidK, std::int32_t kerf,
                           const std::vector<CutCell>& cells, UsableOffcut usable) {
    const CutRect sheet{0, 0, sheetLenK, sheetWidK};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CutSequence bad;
        bad.guillotine = false;
        // Every cell is checked before any decomposition, and the first bad one is reported as
        // stuck.
        if (cells[i].rect.w <= 0 || cells[i].rect.h <= 0 || !Inside(cells[i].rect, sheet)) {
            bad.problem = "有零件超出板材范围";
            bad.stuck = cells[i].rect;
            return bad;
        }
        // Pairwise overlap test; the later cell of an overlapping pair is reported.
        for (std::size_t k = i + 1; k < cells.size(); ++k) {
            if (Overlap(cells[i].rect, cells[k].rect)) {
                bad.problem = "有零件互相重叠";
                bad.stuck = cells[k].rect;
                return bad;
            }
        }
    }
    Decomposer acrossX(cells, kerf, usable);
    const bool xOk = acrossX.Run(sheet, true);
    Decomposer acrossY(cells, kerf, usable);
    const bool yOk = acrossY.Run(sheet, false);
    // When both runs fail, the x-first run's problem and stuck region are returned.
    if (!xOk && !yOk) return std::move(acrossX.result);
    if (!yOk) return std::move(acrossX.result);
    if (!xOk) return std::move(acrossY.result);
    const CutSequence& a = acrossX.result;
    const CutSequence& b = acrossY.result;
    // On equal cuts and stages the x-first sequence wins.
    const bool preferY =
        b.cuts.size() < a.cuts.size() || (b.cuts.size() == a.cuts.size() && b.stages < a.stages);
    return std::move(preferY ? acrossY.result : acrossX.result);
}

std::vector<CutCell> PageCells(const PlanModel& model, int page) {
    std::vector<CutCell> cells;
    // Page 0, negative pages and pages past PageCode give no cells.
    if (page < 1 || page >= static_cast<int>(model.PageCode.size())) return cells;
    for (const Block& block : DecodePageCode(model.PageCode[static_cast<std::size_t>(page)])) {
        const int j = block.kind;
        // Blocks whose kind lies outside 1..kMaxKinds are skipped.
        if (j < 1 || j > kMaxKinds) continue;
        // 'X' lays the part's length along x; otherwise the part is turned.
        const bool alongX = block.orient == 'X';
        const std::int32_t cw = alongX ? model.PartLenK[j] : model.PartWidK[j];
        const std::int32_t ch = alongX ? model.PartWidK[j] : model.PartLenK[j];
        for (int r = 0; r < block.ny; ++r) {
            for (int c = 0; c < block.nx; ++c) {
                // A block is a grid of nx columns by ny rows: at (0,0), nx 3, ny 2, 100 x 50 along
                // X gives cells at x 0, 100, 200 and y 0, 50.
                cells.push_back({j, {block.x + c * cw, block.y + r * ch, cw, ch}});
            }
        }
    }
    return cells;
}

CutSequence DecomposePage(const PlanModel& model, int page, UsableOffcut usable) {
    return DecomposeCells(model.SheetLenK, model.SheetWidK, model.Kerf, PageCells(model, page),
                          usable);
}

}  // namespace mako68
