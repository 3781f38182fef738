#pragma once
// Printed documents written to a PDF file, without a printer or a display.

#include <QPageLayout>
#include <QString>
#include <functional>

#include "printing/PrintSurface.h"

namespace mako68 {

// The page layout of every printed document: A4 landscape, 1/4 inch margins.
QPageLayout PrintPageLayout();

// Runs `document` on a surface over a new PDF at `path` (A4 landscape, titled `title`). The file
// appears only when the whole document was written; otherwise no file is left behind (an
// existing file keeps its content), `error` tells why and the result is false. A document that
// draws no page is a failure too.
bool WritePdf(const QString& path, const QString& title,
              const std::function<void(PrintSurface&)>& document, QString* error = nullptr);

}  // namespace mako68
