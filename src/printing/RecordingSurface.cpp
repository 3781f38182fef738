/*
 * Records lines, boxes and texts together with the page index, draw width, font and orientation in
 * force when each was drawn. Text is measured by the fixed em rule and converted through the
 * current user scale. Only Line and PrintText count as operations for FailAtOperation; setters are
 * never recorded. EndPage drops the user scale, so the next page starts in twips as the surface
 * contract requires.
 */
#include "printing/RecordingSurface.h"

#include <utility>

namespace mako68 {

namespace {

constexpr double kTwipsPerPoint = 20.0;

bool IsWide(QChar c) {
    return c.unicode() >= 0x2E80;  // CJK and full-width forms
}

}  // namespace

RecordingSurface::RecordingSurface(double pageTwipsW, double pageTwipsH)
    : pageTwipsW_(pageTwipsW), pageTwipsH_(pageTwipsH) {}

void RecordingSurface::SetOrientation(PageOrientation orientation) {
    // Swaps only on a change, so repeating the same orientation leaves the area as it is.
    if (orientation != orientation_) {
        std::swap(pageTwipsW_, pageTwipsH_);
    }
    orientation_ = orientation;
}

double RecordingSurface::UnitsPerTwipX() const {
    // Gives user units per twip; for example, a scale 2600 wide over a page 13000 twips wide gives
    // 0.2.
    return scaled_ ? (sx2_ - sx1_) / pageTwipsW_ : 1.0;
}

double RecordingSurface::UnitsPerTwipY() const {
    return scaled_ ? (sy2_ - sy1_) / pageTwipsH_ : 1.0;
}

double RecordingSurface::ScaleWidth() const {
    return scaled_ ? sx2_ - sx1_ : pageTwipsW_;
}

double RecordingSurface::ScaleHeight() const {
    return scaled_ ? sy2_ - sy1_ : pageTwipsH_;
}

void RecordingSurface::SetUserScale(double x1, double y1, double x2, double y2) {
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
    scaled_ = true;
}

void RecordingSurface::SetDrawWidth(int pixels) {
    width_ = pixels;
}

bool RecordingSurface::Step() {
    if (failed_) {
        return false;
    }
    // The failing operation is counted but not recorded; from then on Step refuses everything.
    if (opCount_++ == failAt_) {
        failed_ = true;
        return false;
    }
    return true;
}

RecordingSurface::Op RecordingSurface::InForce(Op::Kind kind) const {
    Op op;
    op.kind = kind;
    op.page = endedPages_;
    op.width = width_;
    op.font = font_;
    op.points = points_;
    op.orientation = orientation_;
    return op;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, bool box,
                            unsigned colour) {
    if (!Step()) {
        return;
    }
    Op op = InForce(box ? Op::Kind::Box : Op::Kind::Line);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    ops_.push_back(std::move(op));
}

void RecordingSurface::SetFont(const QString& name, double points) {
    font_ = name;
    points_ = points;
}

double RecordingSurface::TextWidth(const QString& text) const {
    double ems = 0;
    for (const QChar c : text) {
        ems += IsWide(c) ? 1.0 : 0.5;
    }
    // For example, "第1" at 10 points is 1.5 em × 10 × 20 = 300 twips, which is 60 units at 0.2
    // units per twip.
    return ems * points_ * kTwipsPerPoint * UnitsPerTwipX();
}

double RecordingSurface::TextHeight(const QString&) const {
    return 1.2 * points_ * kTwipsPerPoint * UnitsPerTwipY();
}

void RecordingSurface::SetCurrentXY(double x, double y) {
    curX_ = x;
    curY_ = y;
}

void RecordingSurface::PrintText(const QString& text) {
    if (!Step()) {
        return;
    }
    Op op = InForce(Op::Kind::Text);
    op.x1 = curX_;
    op.y1 = curY_;
    op.text = text;
    ops_.push_back(std::move(op));
}

void RecordingSurface::EndPage() {
    if (failed_) {
        return;
    }
    ++endedPages_;
    // Font, width and orientation carry over to the next page. After a failure, EndPage counts no
    // page.
    scaled_ = false;
}

std::vector<RecordingSurface::Op> RecordingSurface::TextsOnPage(int page) const {
    std::vector<Op> texts;
    for (const Op& op : ops_) {
        if (op.kind == Op::Kind::Text && op.page == page) {
            texts.push_back(op);
        }
    }
    return texts;
}

const RecordingSurface::Op* RecordingSurface::FindText(const QString& text) const {
    for (const Op& op : ops_) {
        if (op.kind == Op::Kind::Text && op.text == text) {
            // The pointer points into ops_, so it stays valid only until the next recorded
            // operation.
            return &op;
        }
    }
    return nullptr;
}

}  // namespace mako68
