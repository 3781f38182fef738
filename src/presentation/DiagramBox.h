#pragma once
// The diagram box of the diagram page: shows one page of the plan drawn to scale on white, keeps
// that drawing until the next page is drawn, and reports a click (which turns to the plan list).

#include <QWidget>
#include <optional>

#include "optimizer/CutSequence.h"
#include "optimizer/PlanModel.h"
#include "presentation/DiagramRenderer.h"

namespace mako68 {

class DiagramBox : public QWidget {
    Q_OBJECT
public:
    explicit DiagramBox(QWidget* parent = nullptr);

    // The space the box may take, in twips (PtMaxW x PtMaxH).
    void setMaxBoxTwips(std::int32_t maxW, std::int32_t maxH);
    std::int32_t maxBoxWidthTwips() const { return maxW_; }
    std::int32_t maxBoxHeightTwips() const { return maxH_; }

    void setStyle(const DiagramStyle& style);
    const DiagramStyle& style() const { return style_; }

    // DrawPage: fits the box to the sheet (its top-left corner stays), lays out page `page` and
    // repaints. The drawing is a copy; later changes of `model` do not show until drawn again.
    void drawPage(const PlanModel& model, int page);

    // The cut sequence drawn over the page until cleared (nullopt) or another page is drawn.
    void setCutSequence(std::optional<CutSequence> sequence, std::int32_t kerf);
    const std::optional<CutSequence>& cutSequence() const { return cuts_; }

    const PageDiagram& diagram() const { return diagram_; }
    int page() const { return page_; }

    // What the tooltip says at a point of the box: the part under it (kind, size, name), or
    // the box's own hint beside the parts.
    QString tipAt(const QPoint& pos) const;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int32_t maxW_ = 0;
    std::int32_t maxH_ = 0;
    DiagramStyle style_;
    PageDiagram diagram_;
    // The listed size and name of each kind drawn, kinds_[kind - 1], copied with the page.
    struct KindTip {
        std::int32_t len = 0;
        std::int32_t wid = 0;
        QString name;
    };
    std::vector<KindTip> kinds_;
    int page_ = 0;
    bool pressed_ = false;
    std::optional<CutSequence> cuts_;
    std::int32_t kerf_ = 0;
};

}  // namespace mako68
