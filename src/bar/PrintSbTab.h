#pragma once
// The printed bar cutting list: the result grid as one ruled table per landscape page, with the
// title, the date and time, the organisation and the stock data above it. Draws on any
// PrintSurface; no widgets.

#include <QDateTime>
#include <QString>
#include <vector>

#include "bar/BarResult.h"
#include "printing/PrintSurface.h"

namespace mako68 {

// What the list prints: the result grid's cells and column widths (twips) as shown, the stock
// field texts, the number of part kinds, the organisation name and the time of printing.
struct BarPrintTable {
    std::vector<std::vector<QString>> cells;  // rows of the grid, headings included
    std::vector<int> columnWidths;            // one per column
    QString material;
    QString stockLength;
    QString kerf;
    int kinds = 0;
    QString orgName;
    QDateTime printedAt;
};

// The cells of the result grid of a solved result, as texts.
std::vector<std::vector<QString>> BarGridTexts(const BarResult& result);

// The list of a solved result with the grid's column widths and the stock as numbers; the caller
// adds the material, the organisation and the time.
BarPrintTable MakeBarPrintTable(const BarResult& result);

// Prints the list; a table without cells prints nothing and gives false. A result with more
// rows than fit on a page continues on further pages, each with the headings, the three head
// rows of the grid and the frame. Stops at the surface's first failure; returns whether every
// page was drawn.
bool PrintSbTab(PrintSurface& surface, const BarPrintTable& table);

}  // namespace mako68
