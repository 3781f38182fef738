/*
 * Declares the Prompts implementation: every method opens a blocking Qt dialog parented to the
 * given widget and returns the user's answer, with nullopt from the optional-returning methods on
 * cancel.
 */
#pragma once
// Prompts shown as the platform's modal dialogs.

#include "platform/widgets/Prompts.h"

namespace mako68 {

class WidgetPrompts : public Prompts {
public:
    PromptAnswer Message(QWidget* parent, const QString& title, const QString& text,
                         PromptButtons buttons, PromptIcon icon) override;
    std::optional<QString> Input(QWidget* parent, const QString& title, const QString& label,
                                 const QString& initial) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) override;
    std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current) override;
};

}  // namespace mako68
