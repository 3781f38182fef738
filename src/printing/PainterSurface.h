#pragma once
// A print surface over a QPainter: on a paged device (QPrinter for a printer or its preview,
// QPdfWriter for a file) or on images of a page size, one image per page (previews, tests).
//
// The printable area is the device's paint rectangle (the page less its margins); for images it
// is the page less 1/4 inch on every side. Line widths are pixels of a 600 dpi printer, scaled
// to the device's resolution, so a width looks the same on paper, in a PDF and in an image.
// The device must outlive the surface; call Finish() after the document (the destructor does
// it too) and read Failed() then.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "printing/PrintSurface.h"

class QPagedPaintDevice;

namespace mako68 {

class PainterSurface : public PrintSurface {
public:
    explicit PainterSurface(QPagedPaintDevice& device);
    // Pages drawn on images of `pageSize` at `dpi`, white, portrait until told otherwise.
    PainterSurface(const QPageSize& pageSize, double dpi);
    ~PainterSurface() override;

    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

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

    // Ends the painter (and with it the document); false when anything failed.
    bool Finish();
    // Pages begun so far, ended or not.
    int PageCount() const { return pages_; }
    // Image pages, in order; empty on a paged device.
    const std::vector<QImage>& PageImages() const { return images_; }

private:
    bool BeginPageIfNeeded();  // false once failed
    QPointF ToDevice(double x, double y) const;
    QRectF PrintableRect() const;  // in device pixels, in the page's current orientation
    double Dpi() const;
    QPaintDevice* MeasuringDevice() const;

    QPagedPaintDevice* device_ = nullptr;
    QPageSize imagePageSize_;
    double imageDpi_ = 0;
    QImage image_;
    std::vector<QImage> images_;

    QPainter painter_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    bool pageOpen_ = false;  // a page has begun and not ended
    int pages_ = 0;
    bool finished_ = false;
    bool failed_ = false;

    bool scaled_ = false;
    double sx1_ = 0, sy1_ = 0, sx2_ = 0, sy2_ = 0;
    int width_ = 1;
    QFont font_;
    double curX_ = 0, curY_ = 0;
};

}  // namespace mako68
