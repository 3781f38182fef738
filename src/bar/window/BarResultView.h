#pragma once
// The result grid `GrAns`: row 0 and column 0 of the result are its fixed headings, the rest
// its cells, sized and scrolled as the result's layout says.

#include <QTableWidget>
#include <vector>

#include "bar/BarLayout.h"

namespace mako68 {

class BarResultView : public QTableWidget {
    Q_OBJECT
public:
    explicit BarResultView(QWidget* parent = nullptr);

    // Fills the grid from the result's cells (row 0 and column 0 included) and sizes it.
    void Fill(const std::vector<std::vector<QString>>& cells, const ResultGridLayout& layout);
    // Scrolls so that the layout's first visible column leads; once the grid is shown.
    void ScrollToFirstVisibleColumn();
    // The cells as filled, headings included; what the printout prints.
    const std::vector<std::vector<QString>>& Cells() const { return cells_; }
    // Column widths in twips, column 0 first.
    std::vector<int> ColumnTwips() const;

private:
    std::vector<std::vector<QString>> cells_;
    ResultGridLayout layout_;
};

}  // namespace mako68
