/*
 * Sends a document-drawing function to the printer, a preview window, or a PDF file. PrintDocument
 * picks the path from the destination. The printer and preview paths choose their printer through
 * TargetPrinter, which reads the name stored by SetChosenPrinter. The printer path falls back to a
 * PDF file when the machine has no printer. A failure is reported once through ReportFailure and
 * returns false; a cancel returns false with no message. The chosen printer name and the PDF asker
 * are function-local statics shared by every job, so setting either affects all later output.
 */
#include "printing/widgets/PrintOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/widgets/Prompts.h"
#include "printing/PainterSurface.h"
#include "printing/PdfOutput.h"

namespace mako68 {
namespace {

// Empty until SetChosenPrinter stores a name; as a function-local static it is created on first
// use.
QString& ChosenPrinterName() {
    static QString name;
    return name;
}

PdfFileAsker& Asker() {
    static PdfFileAsker asker;
    return asker;
}

// Slashes in the job name become underscores, so the suggestion stays a single file in the home
// folder: job "A/B" suggests A_B.pdf there, and an empty job name suggests mako68.pdf.
std::optional<QString> AskPdfFile(QWidget* parent, const QString& jobName) {
    QString base = jobName;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString suggested =
        QDir::home().filePath((base.isEmpty() ? QStringLiteral("mako68") : base) + ".pdf");
    std::optional<QString> path;
    if (Asker()) {
        path = Asker()(parent, suggested);
    } else {
        const QString chosen =
            QFileDialog::getSaveFileName(parent, QStringLiteral("保存为 PDF 文件"), suggested,
                                         QStringLiteral("PDF 文件 (*.pdf)"));
        // The file dialog returns an empty string on cancel, which leaves `path` as nullopt.
        if (!chosen.isEmpty()) path = chosen;
    }
    // An asker that answers with an empty string is treated as a cancel too.
    if (!path || path->isEmpty()) return std::nullopt;
    // ".pdf" is added only when the name has no suffix at all: "plan" becomes "plan.pdf", while
    // "plan.v2" is kept as typed.
    if (QFileInfo(*path).suffix().isEmpty()) *path += QStringLiteral(".pdf");
    return path;
}

void ReportFailure(QWidget* parent, Prompts& prompts, const QString& reason) {
    prompts.Message(parent, PromptTitle(), QStringLiteral("打印没有完成: ") + reason,
                    PromptButtons::Ok, PromptIcon::Warning);
}

// The chosen printer when the desktop still knows it, else the default one; nullopt when the
// machine has none.
std::optional<QPrinterInfo> TargetPrinter() {
    const QString chosen = ChosenPrinterName();
    if (!chosen.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen);
        if (!info.isNull()) return info;
    }
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    if (!fallback.isNull()) return fallback;
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    // With no default printer, the first listed printer is used.
    if (!all.isEmpty()) return all.front();
    return std::nullopt;
}

// Paints `document` on `printer`; false (with the job aborted) when anything failed.
bool PaintOn(QPrinter& printer, const std::function<void(PrintSurface&)>& document) {
    PainterSurface surface(printer);
    document(surface);
    // Both the surface's own result and the printer's state must be fine; on failure, abort
    // discards what was already spooled.
    const bool ok = surface.Finish() && printer.printerState() != QPrinter::Error;
    if (!ok) printer.abort();
    return ok;
}

bool ToPdf(QWidget* parent, Prompts& prompts, const QString& jobName,
           const std::function<void(PrintSurface&)>& document) {
    const std::optional<QString> path = AskPdfFile(parent, jobName);
    if (!path) return false;
    QString error;
    if (!WritePdf(*path, jobName, document, &error)) {
        ReportFailure(parent, prompts, error);
        return false;
    }
    return true;
}

bool ToPreview(QWidget* parent, Prompts& prompts, const QString& jobName,
               const std::function<void(PrintSurface&)>& document) {
    // Only the printer name comes from TargetPrinter; with no printer at all, the preview still
    // opens with the QPrinter defaults.
    QPrinter printer(QPrinter::HighResolution);
    if (const std::optional<QPrinterInfo> target = TargetPrinter()) {
        printer.setPrinterName(target->printerName());
    }
    printer.setDocName(jobName);
    printer.setPageLayout(PrintPageLayout());
    bool failed = false;
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印预览 - ") + jobName);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { failed = !PaintOn(*target, document) || failed; });
    dialog.resize(1100, 800);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A paint failure wins over acceptance: false is returned even when the user printed from the
    // dialog.
    if (failed) {
        ReportFailure(parent, prompts, QStringLiteral("打印机报告了错误"));
        return false;
    }
    return accepted;
}

bool ToPrinter(QWidget* parent, Prompts& prompts, const QString& jobName,
               const std::function<void(PrintSurface&)>& document) {
    const std::optional<QPrinterInfo> target = TargetPrinter();
    // A machine without any printer turns a print into a PDF save, including its file question.
    if (!target) return ToPdf(parent, prompts, jobName, document);
    QPrinter printer(*target, QPrinter::HighResolution);
    printer.setDocName(jobName);
    if (!PaintOn(printer, document)) {
        ReportFailure(parent, prompts,
                      QStringLiteral("打印机 \"") + target->printerName() + "\" 报告了错误");
        return false;
    }
    return true;
}

}  // namespace

bool PrintDocument(QWidget* parent, Prompts& prompts, PrintDestination destination,
                   const QString& jobName, const std::function<void(PrintSurface&)>& document) {
    switch (destination) {
        case PrintDestination::Printer:
            return ToPrinter(parent, prompts, jobName, document);
        case PrintDestination::Preview:
            return ToPreview(parent, prompts, jobName, document);
        case PrintDestination::PdfFile:
            return ToPdf(parent, prompts, jobName, document);
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

void SetChosenPrinter(const QString& printerName) {
    ChosenPrinterName() = printerName;
}

QString ChosenPrinter() {
    return ChosenPrinterName();
}

// Moving in an empty function restores the file dialog, because AskPdfFile tests the stored
// function before calling it.
void SetPdfFileAsker(PdfFileAsker asker) {
    Asker() = std::move(asker);
}

}  // namespace mako68
