#pragma once
// The printer as the printed documents see it: a sequence of pages, each drawn in user units
// that the document chooses. Implemented over a QPainter on any paged device (printer, PDF,
// image) and by a recorder that keeps every operation for tests.
//
// Contract:
// - Before the first operation of a page the document sets its orientation; the page begins
//   with the first drawing or text operation after the previous EndPage.
// - Until SetUserScale is called on a page, user units are twips (1/1440 inch) of the printable
//   area, origin at its top-left. SetUserScale maps the printable area onto (x1, y1)-(x2, y2)
//   without keeping the aspect ratio; x grows right, y grows down.
// - Line widths are in printer pixels (of a 600 dpi printer on devices of other resolution).
// - Text is placed with its top-left corner at the current position; fonts are named and sized
//   in points, and a name the system does not know falls back to a CJK font.
// - Once an operation fails, Failed() stays true and every further operation does nothing; the
//   document is then abandoned by its caller.
// Not thread-safe: one document at a time, on the thread that owns the device.

#include <QString>

namespace mako68 {

enum class PageOrientation { Portrait, Landscape };

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual void SetOrientation(PageOrientation orientation) = 0;

    // Printable width and height of the page in the current user units.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual void SetUserScale(double x1, double y1, double x2, double y2) = 0;

    // Line width in printer pixels; lines are always solid.
    virtual void SetDrawWidth(int pixels) = 0;
    // A line, or with `box` the outline of the rectangle with these corners. Colour 0xBBGGRR.
    virtual void Line(double x1, double y1, double x2, double y2, bool box = false,
                      unsigned colour = 0) = 0;

    virtual void SetFont(const QString& name, double points) = 0;
    // Extent of `text` in the current font, in user units.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

    virtual void SetCurrentXY(double x, double y) = 0;
    // Prints `text` with its top-left corner at the current position.
    virtual void PrintText(const QString& text) = 0;

    // Finishes the page and sends it on. A page with nothing on it is still a page.
    virtual void EndPage() = 0;

    virtual bool Failed() const = 0;
};

}  // namespace mako68
