/*
 * Implements the Prompts interface with Qt's modal dialogs: a message box, a text input, a colour
 * picker and a printer picker. Each method builds its dialog on the stack and runs it with exec(),
 * which blocks until the user closes it. It then maps the outcome to the interface's own types,
 * and the optional-returning methods give nullopt on cancel. Two helpers translate the interface's
 * button-set and icon enums into QMessageBox values. The message box and input dialog have their
 * standard button texts replaced with Chinese captions.
 */
#include "platform/widgets/WidgetPrompts.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace mako68 {

namespace {

// Each button set maps to the matching QMessageBox flags; the trailing return covers a value
// outside the enum, falling back to a lone Ok.
QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return QMessageBox::Ok;
        case PromptButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Each icon maps to its QMessageBox icon; a value outside the enum gets no icon.
QMessageBox::Icon IconOf(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::None:
            return QMessageBox::NoIcon;
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

PromptAnswer WidgetPrompts::Message(QWidget* parent, const QString& title, const QString& text,
                                    PromptButtons buttons, PromptIcon icon) {
    QMessageBox box(IconOf(icon), title, text, ButtonsOf(buttons), parent);
    // These captions replace Qt's default button texts; the "&Y" and "&N" make Alt+Y and Alt+N
    // mnemonics for Yes and No.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, QStringLiteral("确定")},
        {QMessageBox::Cancel, QStringLiteral("取消")},
        {QMessageBox::Yes, QStringLiteral("是(&Y)")},
        {QMessageBox::No, QStringLiteral("否(&N)")},
    };
    for (const auto& [which, caption] : captions) {
        // button() returns null for a standard button the box does not hold, so only the buttons
        // present are relabelled; a YesNo box skips Ok and Cancel.
        if (QAbstractButton* button = box.button(which)) button->setText(caption);
    }
    // exec() returns the standard button that closed the box.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptAnswer::Ok;
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        default:
            break;
    }
    // Any other result, such as Cancel or closing the box without a button, counts as No when the
    // box offered only Yes and No, so a YesNo caller never gets Cancel.
    return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
}

std::optional<QString> WidgetPrompts::Input(QWidget* parent, const QString& title,
                                            const QString& label, const QString& initial) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // A rejected dialog gives nullopt; an accepted empty text comes back as an empty string, which
    // stays distinct from cancelling.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QColor> WidgetPrompts::ChooseColour(QWidget* parent, const QColor& initial) {
    // getColor returns an invalid QColor when the dialog is cancelled, and that becomes nullopt.
    const QColor colour = QColorDialog::getColor(initial, parent);
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

std::optional<QString> WidgetPrompts::ChoosePrinter(QWidget* parent, const QString& current) {
    QPrinter printer;
    // An empty name leaves QPrinter's own default selection in place.
    if (!current.isEmpty()) printer.setPrinterName(current);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印机设置"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog writes the user's choice into `printer`, so its name is read back only after
    // acceptance.
    return printer.printerName();
}

}  // namespace mako68
