#pragma once
// The result of a bar calculation as the window lists it: the kinds with their totals, the plan
// rows, and the texts of every cell of the result grid. Qt-free.

#include <cstdint>
#include <string>
#include <vector>

#include "bar/BarRounding.h"
#include "bar/BarTask.h"

namespace mako68 {

enum class BarStatus {
    Solved,
    Refused,          // the task cannot be calculated; `message` says why
    NoPivotRow,       // the programme stopped without a pivot row; no rows
    PivotCapReached,  // the programme stopped at the pivot cap; no rows
    DatabaseError,    // the task could not be read or cleaned in its file; no rows
    Stopped,          // stopped on request before it finished; no rows
};

struct BarKindResult {
    std::int32_t length = 0;     // part length, mm
    std::int32_t effective = 0;  // length plus kerf, whole mm
    std::int32_t quantity = 0;
    std::int64_t produced = 0;  // pieces the rows cut

    friend bool operator==(const BarKindResult&, const BarKindResult&) = default;
};

struct BarResultRow {
    std::int64_t bars = 0;             // bars cut this way
    std::vector<std::int32_t> pieces;  // per kind, kind order
    std::int64_t remainder = 0;        // mm left on each bar
    bool leftover = false;             // a leftover bar ("*裁法"), not a programme row

    friend bool operator==(const BarResultRow&, const BarResultRow&) = default;
};

struct BarResult {
    BarStatus status = BarStatus::Solved;
    std::string message;  // for any status but Solved: why, as the window shows it
    std::int32_t stock = 0;
    float kerf = 0.0f;
    std::vector<BarKindResult> kinds;
    std::vector<BarResultRow> rows;  // programme rows first, then leftover bars
    std::int64_t totalBars = 0;
    int patterns = 0;  // candidate patterns held for the programme
    int pivots = 0;

    friend bool operator==(const BarResult&, const BarResult&) = default;
};

// A result without rows: a task refused or a calculation stopped, with the message to show.
BarResult UnsolvedBarResult(BarStatus status, std::string message, std::int32_t stock, float kerf);

// Builds the result from the finished table; produced pieces and total bars are recomputed
// from the rows.
BarResult MakeBarResult(const BarTask& task, const std::vector<BarKind>& kinds,
                        const BarTable& table);

// The cells of the result grid, row by row: N + 3 columns and rows + 3 rows, headings in row 0
// and column 0. Part lengths show as stored. Only a solved result has a grid.
std::vector<std::vector<std::string>> BarResultGrid(const BarResult& result);

}  // namespace mako68
