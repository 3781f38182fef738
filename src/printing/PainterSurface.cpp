/*
 * Implements a twip-based drawing surface over either a paged Qt device, such as a printer, or a
 * run of in-memory page images. Pages open lazily: Line, PrintText and EndPage call
 * BeginPageIfNeeded, which begins the painter, asks for a new device page or allocates a white
 * image. Coordinates are twips from the printable corner until SetUserScale maps a user rectangle
 * onto the printable area; EndPage drops that scale. Any failure sets failed_, after which drawing
 * does nothing. Finish ends the painter once and reports whether every step worked.
 */
#include "printing/PainterSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "printing/PrintFont.h"

namespace mako68 {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kReferenceDpi = 600.0;  // the printer whose pixels line widths are given in
constexpr double kImageMarginInch = 0.25;

QPageLayout::Orientation ToQt(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

// The low byte is red, then green, then blue, so 0x0000FF gives QColor(255, 0, 0).
QColor FromBgr(unsigned colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// A device to measure text on before (or between) the pages of an image surface.
QImage MeasuringImage(double dpi) {
    QImage image(1, 1, QImage::Format_RGB32);
    // QImage keeps its resolution per metre: 600 dpi / 0.0254 rounds to 23622 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

}  // namespace

PainterSurface::PainterSurface(QPagedPaintDevice& device)
    : device_(&device), font_(PrintFont(QString(), 10)) {
    orientation_ = device.pageLayout().orientation() == QPageLayout::Landscape
                       ? PageOrientation::Landscape
                       : PageOrientation::Portrait;
}

PainterSurface::PainterSurface(const QPageSize& pageSize, double dpi)
    : imagePageSize_(pageSize),
      imageDpi_(dpi),
      image_(MeasuringImage(dpi)),
      font_(PrintFont(QString(), 10)) {}

PainterSurface::~PainterSurface() {
    // The destructor keeps every page begun so far; Finish's result is not used here.
    Finish();
}

QPaintDevice* PainterSurface::MeasuringDevice() const {
    if (device_ != nullptr) return device_;
    return const_cast<QImage*>(&image_);  // QFontMetricsF only reads its resolution
}

double PainterSurface::Dpi() const {
    // The horizontal logical DPI is used for both axes.
    return device_ != nullptr ? device_->logicalDpiX() : imageDpi_;
}

QRectF PainterSurface::PrintableRect() const {
    if (device_ != nullptr) {
        QPageLayout layout = device_->pageLayout();
        // The orientation is applied to a copy, so a change asked for the next page already shows
        // in the printable size.
        layout.setOrientation(ToQt(orientation_));
        const QRect paint = layout.paintRectPixels(device_->logicalDpiX());
        return QRectF(0, 0, paint.width(), paint.height());  // the painter starts at its corner
    }
    QSizeF page = imagePageSize_.size(QPageSize::Inch) * imageDpi_;
    if (orientation_ == PageOrientation::Landscape) page.transpose();
    // Image pages keep a quarter-inch margin, which is 150 pixels at 600 dpi.
    const double margin = kImageMarginInch * imageDpi_;
    return QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
}

void PainterSurface::SetOrientation(PageOrientation orientation) {
    orientation_ = orientation;
    if (device_ != nullptr && device_->pageLayout().orientation() != ToQt(orientation)) {
        // Takes effect on the next page the device begins.
        device_->setPageOrientation(ToQt(orientation));
    }
}

double PainterSurface::ScaleWidth() const {
    // Unscaled, the width is in twips: 4800 printable pixels at 600 dpi give 4800 * 1440 / 600 =
    // 11520.
    return scaled_ ? sx2_ - sx1_ : PrintableRect().width() * kTwipsPerInch / Dpi();
}

double PainterSurface::ScaleHeight() const {
    return scaled_ ? sy2_ - sy1_ : PrintableRect().height() * kTwipsPerInch / Dpi();
}

void PainterSurface::SetUserScale(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) return;  // no area to map onto
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
    scaled_ = true;
}

QPointF PainterSurface::ToDevice(double x, double y) const {
    const QRectF area = PrintableRect();
    if (!scaled_) {
        const double perTwip = Dpi() / kTwipsPerInch;
        return area.topLeft() + QPointF(x * perTwip, y * perTwip);
    }
    // Maps linearly: with a scale of 0..1000 over a 4000-pixel-wide area, x = 250 lands 1000
    // pixels in from the corner.
    return area.topLeft() + QPointF((x - sx1_) * area.width() / (sx2_ - sx1_),
                                    (y - sy1_) * area.height() / (sy2_ - sy1_));
}

void PainterSurface::SetDrawWidth(int pixels) {
    // At least one reference pixel, so a zero or negative width still draws.
    width_ = std::max(pixels, 1);
}

bool PainterSurface::BeginPageIfNeeded() {
    if (failed_ || finished_) return false;
    if (pageOpen_) return true;
    if (device_ != nullptr) {
        // The first page begins the painter on the device; each later page asks the device for a
        // new page.
        const bool ok = painter_.isActive() ? device_->newPage() : painter_.begin(device_);
        if (!ok) {
            failed_ = true;
            return false;
        }
    } else {
        QSizeF page = imagePageSize_.size(QPageSize::Inch) * imageDpi_;
        if (orientation_ == PageOrientation::Landscape) page.transpose();
        // Each image page is the page size in inches times the dpi: 8.5 x 11 inches at 300 dpi
        // give 2550 x 3300 pixels, swapped in landscape.
        QImage image(page.toSize(), QImage::Format_RGB32);
        if (image.isNull()) {
            failed_ = true;
            return false;
        }
        // Copies the measuring image's resolution, so text measured before the page and text drawn
        // on it use the same dpi.
        image.setDotsPerMeterX(image_.dotsPerMeterX());
        image.setDotsPerMeterY(image_.dotsPerMeterY());
        image.fill(Qt::white);
        image_ = std::move(image);
        if (!painter_.begin(&image_)) {
            failed_ = true;
            return false;
        }
    }
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    pageOpen_ = true;
    ++pages_;
    return true;
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, bool box, unsigned colour) {
    if (!BeginPageIfNeeded()) return;
    QPen pen(FromBgr(colour));
    // Widths are given in pixels of a 600 dpi printer, so a width of 2 becomes 1.0 pixel on a 300
    // dpi device.
    pen.setWidthF(width_ * Dpi() / kReferenceDpi);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const QPointF a = ToDevice(x1, y1);
    const QPointF b = ToDevice(x2, y2);
    if (box) {
        // normalized draws the same box whichever pair of opposite corners is given.
        painter_.drawRect(QRectF(a, b).normalized());
    } else {
        painter_.drawLine(a, b);
    }
}

void PainterSurface::SetFont(const QString& name, double points) {
    font_ = PrintFont(name, points);
}

double PainterSurface::TextWidth(const QString& text) const {
    QPaintDevice* measure = MeasuringDevice();
    const double pixels = QFontMetricsF(font_, measure).horizontalAdvance(text);
    // Turns the pixel advance into current scale units through the ratio of scale width to
    // printable width.
    return pixels * ScaleWidth() / PrintableRect().width();
}

double PainterSurface::TextHeight(const QString&) const {
    QPaintDevice* measure = MeasuringDevice();
    // Same conversion as TextWidth, using heights.
    return QFontMetricsF(font_, measure).height() * ScaleHeight() / PrintableRect().height();
}

void PainterSurface::SetCurrentXY(double x, double y) {
    curX_ = x;
    curY_ = y;
}

void PainterSurface::PrintText(const QString& text) {
    if (!BeginPageIfNeeded()) return;
    painter_.setPen(Qt::black);
    painter_.setFont(font_);
    const QPointF at = ToDevice(curX_, curY_);
    // The current position is the text's top, so the baseline is placed one ascent below it.
    painter_.drawText(at + QPointF(0, QFontMetricsF(font_, painter_.device()).ascent()), text);
}

void PainterSurface::EndPage() {
    // Ending a page that was never begun opens it first, so a blank page still counts as a page.
    if (!BeginPageIfNeeded()) return;
    pageOpen_ = false;
    // A user scale lasts for one page only.
    scaled_ = false;
    if (device_ == nullptr) {
        painter_.end();
        // The finished image is stored, and the measuring image takes its place until the next
        // page begins.
        images_.push_back(image_);
        image_ = MeasuringImage(imageDpi_);
    }
}

bool PainterSurface::Finish() {
    // Repeat calls, including the destructor's, only report the earlier result.
    if (finished_) return !failed_;
    // An image page that is still open is kept as the last page.
    if (device_ == nullptr && pageOpen_) {
        painter_.end();
        images_.push_back(image_);
        image_ = MeasuringImage(imageDpi_);
    }
    // For a device, ending the painter completes the job, and a failure there counts as a failure.
    if (painter_.isActive() && !painter_.end()) failed_ = true;
    pageOpen_ = false;
    finished_ = true;
    return !failed_;
}

}  // namespace mako68
