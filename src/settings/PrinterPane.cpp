/*
 * Shows a printer picture with the name of the printer in use; ShowPrinter builds the label text
 * and ShownText returns it.
 */
#include "settings/PrinterPane.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/panes/PaneIcons.h"

namespace mako68 {

// Index 0 and no title; the stretches above and below centre the picture and the name vertically.
PrinterPane::PrinterPane(QWidget* parent) : ConfigPane(0, QString(), parent) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("PrinterPicture"));
    picture->setPixmap(PanePicture(QStringLiteral("printer"), 120));
    picture->setAlignment(Qt::AlignCenter);
    Body()->addStretch(1);
    Body()->addWidget(picture);
    printer_ = new QLabel(this);
    printer_->setObjectName(QStringLiteral("PrinterName"));
    printer_->setAlignment(Qt::AlignCenter);
    printer_->setWordWrap(true);
    Body()->addWidget(printer_);
    Body()->addStretch(1);
    // Starts with the default-printer text until a name is given.
    ShowPrinter(QString());
}

void PrinterPane::ShowPrinter(const QString& name) {
    printer_->setText(QStringLiteral("打印机：") +
                      (name.isEmpty() ? QStringLiteral("系统默认打印机") : name));
}

QString PrinterPane::ShownText() const {
    return printer_->text();
}

}  // namespace mako68
