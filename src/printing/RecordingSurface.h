#pragma once
// A print surface that keeps every operation, in user units, instead of printing: what tests
// read to check a document's geometry and texts. Text is measured with a fixed rule (a CJK
// character one em wide, any other half an em, height 1.2 em) so results do not depend on the
// fonts a machine has.

#include <QString>
#include <vector>

#include "printing/PrintSurface.h"

namespace mako68 {

class RecordingSurface : public PrintSurface {
public:
    struct Op {
        enum class Kind { Line, Box, Text } kind = Kind::Line;
        int page = 0;  // 0-based page the operation was drawn on
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line/Box corners; Text: its top-left in x1, y1
        int width = 0;     // draw width in force
        unsigned colour = 0;
        QString text;      // Text only
        QString font;      // font in force
        double points = 0;
        PageOrientation orientation = PageOrientation::Portrait;
    };

    // The printable area in twips; A4 landscape less 1/4 inch margins by default.
    explicit RecordingSurface(double pageTwipsW = 16118, double pageTwipsH = 11186);

    void SetOrientation(PageOrientation orientation) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void SetUserScale(double x1, double y1, double x2, double y2) override;
    void SetDrawWidth(int pixels) override;
    void Line(double x1, double y1, double x2, double y2, bool box = false,
              unsigned colour = 0) override;
    void SetFont(const QString& name, double points) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void SetCurrentXY(double x, double y) override;
    void PrintText(const QString& text) override;
    void EndPage() override;
    bool Failed() const override { return failed_; }

    // Makes the n-th operation (0-based, counting lines, boxes and texts) fail.
    void FailAtOperation(int n) { failAt_ = n; }

    const std::vector<Op>& Ops() const { return ops_; }
    int EndedPages() const { return endedPages_; }
    // Texts of one page in drawing order.
    std::vector<Op> TextsOnPage(int page) const;
    // The first text op equal to `text` (any page), or nullptr.
    const Op* FindText(const QString& text) const;

private:
    bool Step();  // counts an operation; false once failed
    Op InForce(Op::Kind kind) const;  // an operation carrying the page, width and font in force
    double UnitsPerTwipX() const;
    double UnitsPerTwipY() const;

    double pageTwipsW_;
    double pageTwipsH_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    double sx1_ = 0, sy1_ = 0, sx2_ = 0, sy2_ = 0;
    bool scaled_ = false;
    int width_ = 1;
    QString font_;
    double points_ = 10;
    double curX_ = 0, curY_ = 0;
    int endedPages_ = 0;
    int opCount_ = 0;
    int failAt_ = -1;
    bool failed_ = false;
    std::vector<Op> ops_;
};

}  // namespace mako68
