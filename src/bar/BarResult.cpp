/*
 * Turns a rounded BarTable into a BarResult and a BarResult into rows of text for the result grid.
 * Table row 0 is skipped; rows 1 to Rows() hold bars in column 0 and pieces per kind after it, and
 * rows past lpRows are leftover bars. The grid has three heading rows, then one row per plan row.
 */
#include "bar/BarResult.h"

#include <utility>

namespace mako68 {

// Only status, message, stock and kerf are set; there are no rows.
BarResult UnsolvedBarResult(BarStatus status, std::string message, std::int32_t stock, float kerf) {
    BarResult result;
    result.status = status;
    result.message = std::move(message);
    result.stock = stock;
    result.kerf = kerf;
    return result;
}

BarResult MakeBarResult(const BarTask& task, const std::vector<BarKind>& kinds,
                        const BarTable& table) {
    BarResult result;
    result.stock = task.stock;
    result.kerf = task.kerf;
    for (const BarKind& kind : kinds) {
        result.kinds.push_back({kind.length, kind.effective, kind.quantity, 0});
    }
    for (int row = 1; row <= table.Rows(); ++row) {
        const std::vector<float>& cells = table.cells[row];
        BarResultRow out;
        // Cells are floats truncated to whole bars and pieces.
        out.bars = static_cast<std::int64_t>(cells[0]);
        out.leftover = row > table.lpRows;
        std::int64_t used = 0;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const auto pieces = static_cast<std::int32_t>(cells[k + 1]);
            out.pieces.push_back(pieces);
            used += static_cast<std::int64_t>(pieces) * kinds[k].effective;
            // Produced counts sum bars times pieces over all rows, leftover rows included.
            result.kinds[k].produced += out.bars * pieces;
        }
        // The remainder uses effective lengths: stock 6000 with two pieces of 2500 and one of 900
        // leaves 100.
        out.remainder = task.stock - used;
        result.totalBars += out.bars;
        result.rows.push_back(std::move(out));
    }
    return result;
}

std::vector<std::vector<std::string>> BarResultGrid(const BarResult& result) {
    const std::size_t n = result.kinds.size();
    // Columns: label, bars, one per kind, remainder.
    const std::size_t columns = n + 3;
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> heading(columns);
    heading[0] = "  ";
    heading[1] = " 用料";
    for (std::size_t k = 1; k <= n; ++k) heading[k + 1] = "零件" + std::to_string(k) + "  ";
    heading[n + 2] = " 剩余";
    grid.push_back(heading);

    std::vector<std::string> lengths(columns);
    lengths[0] = " 长度";
    lengths[1] = std::to_string(result.stock) + " ";
    for (std::size_t k = 1; k <= n; ++k)
        lengths[k + 1] = std::to_string(result.kinds[k - 1].length) + " ";
    lengths[n + 2] = " (mm)";
    grid.push_back(lengths);

    std::vector<std::string> totals(columns);
    totals[0] = " 数量";
    totals[1] = " (" + std::to_string(result.totalBars) + ")";
    for (std::size_t k = 1; k <= n; ++k)
        totals[k + 1] = std::to_string(result.kinds[k - 1].produced) + "  ";
    grid.push_back(totals);

    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        const BarResultRow& row = result.rows[r];
        std::vector<std::string> cells(columns);
        // Leftover rows are marked by a leading asterisk; numbering follows row order.
        cells[0] = (row.leftover ? "*裁法" : " 裁法") + std::to_string(r + 1);
        cells[1] = std::to_string(row.bars) + "  ";
        for (std::size_t k = 1; k <= n; ++k) {
            const std::int32_t pieces = row.pieces[k - 1];
            // Zero pieces stay blank so only the cut kinds show.
            if (pieces != 0) cells[k + 1] = std::to_string(pieces) + "  ";
        }
        cells[n + 2] = std::to_string(row.remainder) + " ";
        grid.push_back(std::move(cells));
    }
    return grid;
}

}  // namespace mako68
