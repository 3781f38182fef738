#pragma once
// Where a printed document goes: the printer, a preview window, or a PDF file.

#include <QString>
#include <functional>
#include <optional>

#include "printing/PrintSurface.h"

class QWidget;

namespace mako68 {

class Prompts;

enum class PrintDestination { Printer, Preview, PdfFile };

// Runs `document` to the destination; Printer goes to the chosen (else default) printer and,
// when the machine has no printer, asks for a PDF file name instead. A failure is reported in
// one message through `prompts` and the document abandoned; returns false then or on cancel.
bool PrintDocument(QWidget* parent, Prompts& prompts, PrintDestination destination,
                   const QString& jobName, const std::function<void(PrintSurface&)>& document);

void SetChosenPrinter(const QString& printerName);  // the settings window's printer pane
QString ChosenPrinter();

// Asks where to save a PDF, suggesting `suggested`; nullopt when cancelled. By default a file
// dialog; tests put their own answer in its place. An empty function restores the default.
using PdfFileAsker =
    std::function<std::optional<QString>(QWidget* parent, const QString& suggested)>;
void SetPdfFileAsker(PdfFileAsker asker);

}  // namespace mako68
