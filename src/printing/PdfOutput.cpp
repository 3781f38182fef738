/*
 * Writes a printed document to a PDF through a PainterSurface over a QPdfWriter. PrintPageLayout
 * supplies the shared A4 landscape page, which WritePdf sets on the writer before the surface is
 * built, so the surface prints into that layout. The target file is committed only when the
 * surface finished without failure and at least one page was begun.
 */
#include "printing/PdfOutput.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "printing/PainterSurface.h"

namespace mako68 {
namespace {

// Matches the 600 dpi printer pixels that line widths are counted in, so widths keep their printer
// size in the PDF.
constexpr int kPdfDpi = 600;

void SetError(QString* error, const QString& text) {
    if (error != nullptr) *error = text;
}

}  // namespace

QPageLayout PrintPageLayout() {
    const double quarterInchMm = 25.4 / 4;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(quarterInchMm, quarterInchMm, quarterInchMm, quarterInchMm),
                       QPageLayout::Millimeter);
}

bool WritePdf(const QString& path, const QString& title,
              const std::function<void(PrintSurface&)>& document, QString* error) {
    // Written beside the target and renamed at the end, so a failed run leaves nothing behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    bool ok = false;
    int pages = 0;
    {
        // Writer and surface live in this inner scope so both are destroyed, and the PDF is
        // written out to `file`, before the file is committed or cancelled.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("mako68"));
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(PrintPageLayout());
        PainterSurface surface(writer);
        document(surface);
        ok = surface.Finish();
        pages = surface.PageCount();
    }
    // Cancelling discards the temporary file, so a failed or empty document leaves any existing
    // file untouched.
    if (!ok || pages == 0) {
        file.cancelWriting();
        SetError(error, !ok ? QStringLiteral("无法写入 PDF 文件: ") + path
                            : QStringLiteral("没有可以输出的页面"));
        return false;
    }
    if (!file.commit()) {
        SetError(error, file.errorString());
        return false;
    }
    return true;
}

}  // namespace mako68
