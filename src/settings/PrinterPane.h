#pragma once
// The picture pane PedP(0): it lies behind every other pane and shows a printer with the name
// of the printer the print commands use.

#include "settings/ConfigPane.h"

class QLabel;

namespace mako68 {

class PrinterPane : public ConfigPane {
    Q_OBJECT
public:
    explicit PrinterPane(QWidget* parent);

    // Shows `name`; empty means the system's default printer.
    void ShowPrinter(const QString& name);
    QString ShownText() const;

private:
    QLabel* printer_ = nullptr;
};

}  // namespace mako68
