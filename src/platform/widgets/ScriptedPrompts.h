#pragma once
// Prompts answered from a script instead of a person: for tests and for running a window's
// commands without dialogs. Every prompt asked is recorded in order.

#include <QStringList>
#include <deque>
#include <vector>

#include "platform/widgets/Prompts.h"

namespace mako68 {

class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        enum class Kind { Message, Input, Colour, Printer } kind;
        QString title;
        QString text;  // the message, or the input box's label
        PromptButtons buttons = PromptButtons::Ok;
    };

    // Answers are used in order; once a queue is empty a message is answered No (Cancel when the
    // box has no No button) and an input, colour or printer box is cancelled.
    void AnswerMessage(PromptAnswer answer) { messageAnswers_.push_back(answer); }
    void AnswerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }
    void AnswerColour(std::optional<QColor> colour) { colourAnswers_.push_back(colour); }
    void AnswerPrinter(std::optional<QString> name) { printerAnswers_.push_back(std::move(name)); }

    const std::vector<Asked>& asked() const { return asked_; }
    void Clear();

    PromptAnswer Message(QWidget* parent, const QString& title, const QString& text,
                         PromptButtons buttons, PromptIcon icon) override;
    std::optional<QString> Input(QWidget* parent, const QString& title, const QString& label,
                                 const QString& initial) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) override;
    // The printer box is recorded with the preset printer as its text.
    std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current) override;

private:
    std::deque<PromptAnswer> messageAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<QColor>> colourAnswers_;
    std::deque<std::optional<QString>> printerAnswers_;
    std::vector<Asked> asked_;
};

}  // namespace mako68
