#include "platform/widgets/ScriptedPrompts.h"

namespace mako68 {

void ScriptedPrompts::Clear() {
    messageAnswers_.clear();
    inputAnswers_.clear();
    colourAnswers_.clear();
    printerAnswers_.clear();
    asked_.clear();
}

PromptAnswer ScriptedPrompts::Message(QWidget*, const QString& title, const QString& text,
                                      PromptButtons buttons, PromptIcon) {
    asked_.push_back({Asked::Kind::Message, title, text, buttons});
    if (messageAnswers_.empty()) {
        const bool hasNo = buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel;
        if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
        return hasNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
    const PromptAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::Input(QWidget*, const QString& title, const QString& label,
                                              const QString&) {
    asked_.push_back({Asked::Kind::Input, title, label, PromptButtons::OkCancel});
    if (inputAnswers_.empty()) return std::nullopt;
    const bool given = inputAnswers_.front().has_value();
    const QString text = given ? *inputAnswers_.front() : QString();
    inputAnswers_.pop_front();
    if (!given) return std::nullopt;
    return text;
}

std::optional<QColor> ScriptedPrompts::ChooseColour(QWidget*, const QColor&) {
    asked_.push_back({Asked::Kind::Colour, QString(), QString(), PromptButtons::OkCancel});
    if (colourAnswers_.empty()) return std::nullopt;
    const std::optional<QColor> answer = colourAnswers_.front();
    colourAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::ChoosePrinter(QWidget*, const QString& current) {
    asked_.push_back({Asked::Kind::Printer, QString(), current, PromptButtons::OkCancel});
    if (printerAnswers_.empty()) return std::nullopt;
    const bool given = printerAnswers_.front().has_value();
    const QString name = given ? *printerAnswers_.front() : QString();
    printerAnswers_.pop_front();
    if (!given) return std::nullopt;
    return name;
}

}  // namespace mako68
