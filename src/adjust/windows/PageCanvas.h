#pragma once
// The drawing surface PT of the adjustment and reference windows: one page in sheet millimetres
// drawn with the diagram renderer, with the block frames, the selection marker and the pointer
// outline laid over it. The unit runs from (-3, -3) at the top-left corner to
// (Le + 2k + 3, We + k + 3) at the bottom-right; mouse positions are reported in that unit.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <vector>

#include "adjust/PageGeometry.h"
#include "presentation/DiagramRenderer.h"

namespace mako68 {

inline constexpr WinColor kFrameColor = 0xC0C000;     // Sq: teal
inline constexpr WinColor kConflictColor = 0x00FF00;  // green
inline constexpr WinColor kMarkerColor = 0xFF00FF;    // Sd: magenta
inline constexpr WinColor kOutlineColor = 0x0000FF;   // Sm: red
inline constexpr WinColor kSheetOutlineColor = 0x008000;

// The cells of the blocks, for the renderer.
std::vector<DiagramCell> CellsOf(const AdjustSheet& sheet, const std::vector<Block>& blocks);

class PageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvas(QWidget* parent = nullptr);

    // Fits the canvas into its designed size keeping the sheet's proportions (its top-left
    // corner stays) and sets the unit. `outlineWithKerf`: the sheet outline runs to
    // (Le + k, We + k), else to (Le, We).
    void setSheet(const AdjustSheet& sheet, bool outlineWithKerf);
    void setDesignedSize(const QSize& size) { designed_ = size; }
    QSize designedSize() const { return designed_; }

    struct Frame {
        MmRect rect;
        WinColor color = kFrameColor;
        int width = 3;
    };
    void setPage(std::vector<DiagramCell> cells, std::vector<Frame> frames);
    void setOutline(std::optional<QRectF> outline);

    // Sheet millimetres of a point of the canvas, and back.
    QPointF toSheet(const QPointF& at) const;
    QPointF toCanvas(const QPointF& mm) const;

signals:
    void pressed(QPointF mm);
    void moved(QPointF mm);
    void released(QPointF mm);
    void keyReleased(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QTransform unit() const;

    QSize designed_;
    AdjustSheet sheet_;
    bool outlineWithKerf_ = true;
    std::vector<DiagramCell> cells_;
    std::vector<Frame> frames_;
    std::optional<QRectF> outline_;
};

}  // namespace mako68
