#pragma once
// The message, input, colour and printer boxes through which every window asks the user. Windows
// take a Prompts& so that tests can answer in their place (ScriptedPrompts).

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace mako68 {

// Title of every question and notice.
inline QString PromptTitle() {
    return QStringLiteral("操作提示");
}
// Title of every box that asks for a name.
inline QString InputTitle() {
    return QStringLiteral("输入窗口");
}

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptIcon { None, Information, Question, Warning, Critical };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box; closing it without a choice gives Cancel (or No when there is no Cancel).
    virtual PromptAnswer Message(QWidget* parent, const QString& title, const QString& text,
                                 PromptButtons buttons = PromptButtons::Ok,
                                 PromptIcon icon = PromptIcon::Information) = 0;

    // An input box; nullopt when cancelled.
    virtual std::optional<QString> Input(QWidget* parent, const QString& title,
                                         const QString& label, const QString& initial = {}) = 0;

    // A colour box; nullopt when cancelled.
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) = 0;

    // The printer set-up box, preset with `current` (empty: the default printer); the name of
    // the printer chosen, nullopt when cancelled.
    virtual std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current) = 0;
};

}  // namespace mako68
