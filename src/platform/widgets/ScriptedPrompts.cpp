/*
 * Answers each prompt from its own queue, in the order the answers were added, after recording the
 * prompt in asked_. Once its queue is empty, Message gives Ok for an Ok-only box, No when the box
 * has a No button, and Cancel otherwise. The other boxes fall back to a cancel. Clear empties
 * every queue and the record together.
 */
#include "platform/widgets/ScriptedPrompts.h"

namespace mako68 {

namespace {

// The next scripted text answer; a cancel once the script is used up.
std::optional<QString> TakeText(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) return std::nullopt;
    // A queued nullopt is popped like any answer and returned as a cancel, the same result as an
    // empty queue.
    const bool given = answers.front().has_value();
    const QString text = given ? *answers.front() : QString();
    answers.pop_front();
    if (!given) return std::nullopt;
    return text;
}

}  // namespace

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
        // E.g. with nothing queued, OkCancel gives Cancel and YesNoCancel gives No.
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
    // Every input box is recorded as OkCancel, and the initial text is ignored.
    asked_.push_back({Asked::Kind::Input, title, label, PromptButtons::OkCancel});
    return TakeText(inputAnswers_);
}

std::optional<QColor> ScriptedPrompts::ChooseColour(QWidget*, const QColor&) {
    asked_.push_back({Asked::Kind::Colour, QString(), QString(), PromptButtons::OkCancel});
    if (colourAnswers_.empty()) return std::nullopt;
    const std::optional<QColor> answer = colourAnswers_.front();
    colourAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::ChoosePrinter(QWidget*, const QString& current) {
    // The preset printer goes into the record's text field, since a printer box has no label.
    asked_.push_back({Asked::Kind::Printer, QString(), current, PromptButtons::OkCancel});
    return TakeText(printerAnswers_);
}

}  // namespace mako68
