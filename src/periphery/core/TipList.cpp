/*
 * Keeps the non-blank lines of a tips file together with the 1-based number of the tip shown.
 * LoadTips appends lines, then ChooseTip draws a number from the injected generator. CurrentTip
 * maps that number back to text and returns empty while it is 0.
 */
#include "periphery/core/TipList.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace mako68 {

TipList::TipList(Random random) : random_(std::move(random)) {}

bool TipList::LoadTips(const QString& file) {
    if (file.isEmpty() || !QFile::exists(file)) return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        // A blank line is no tip.
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty()) tips_ << line;
    }
    ChooseTip();
    return true;
}

void TipList::ChooseTip() {
    if (tips_.isEmpty()) return;
    const double r = random_ ? random_() : 0.0;
    // Example: five tips and r = 0.999 give floor(5.995) = 5, while r = 1 would give 6, clamped to
    // 5. Without a generator r is 0, so tip 1 is chosen.
    const auto number = static_cast<int>(std::floor(r * tips_.size() + 1));
    // A generator that ever reached 1 must not point past the last tip.
    current_ = std::clamp(number, 1, static_cast<int>(tips_.size()));
}

QString TipList::CurrentTip() const {
    if (current_ < 1 || current_ > tips_.size()) return {};
    return tips_[current_ - 1];
}

}  // namespace mako68
