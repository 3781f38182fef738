#pragma once
// The tips of the tip window: one tip a line of the tips file, one of them shown, chosen at
// random so that every tip can come (the same one may come twice in a row).

#include <QString>
#include <QStringList>
#include <functional>

namespace mako68 {

class TipList {
public:
    // A number in [0, 1); the window passes one seeded from the clock, tests a fixed one.
    using Random = std::function<double()>;

    explicit TipList(Random random);

    // False, loading nothing, when `file` is empty or does not exist; otherwise appends every
    // line that holds text (UTF-8) and chooses a tip.
    bool LoadTips(const QString& file);

    // Chooses the tip with number whole(random * count + 1), 1-based; nothing without tips.
    void ChooseTip();

    // The tip chosen; empty while there is none.
    QString CurrentTip() const;
    int CurrentNumber() const { return current_; }
    const QStringList& Tips() const { return tips_; }

private:
    Random random_;
    QStringList tips_;
    int current_ = 0;
};

}  // namespace mako68
