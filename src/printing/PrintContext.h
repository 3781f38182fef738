#pragma once
// What every printed document reads besides the plan: the print settings, the task's texts as
// the main window shows them, the organisation name and a clock. Plain values, so a document
// prints the same wherever it is called from.

#include <QDateTime>
#include <QString>
#include <functional>

#include "optimizer/CutSequence.h"

namespace mako68 {

struct PrintSettings {
    QString TitleFont;         // btzt
    QString BodyFont;          // zwzt
    QString HeadFont;          // lmzt
    QString DigitFont;         // ywzt
    bool AbsCoords = false;    // zb
    bool TableBorders = true;  // bkx
    int LineWidth = 4;         // xtcx, printer pixels 1..16
};

// The delivered settings: the fonts of the settings record as the program ships it.
PrintSettings DefaultPrintSettings();

// The current task's texts, as typed on the data page and shown on the plan list page.
struct TaskTexts {
    QString taskName;      // TabMC
    QString materialName;  // TclMc
    QString length;        // Tclcd
    QString width;         // Tclkd
    QString thickness;     // TclHd
    QString kerf;          // TclJf
    QString utilText;      // the plan list's overall utilisation, "0.00%"
};

struct PrintContext {
    PrintSettings settings;
    TaskTexts task;
    QString orgName;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // A "锯切顺序" page after each cutting card, offcuts of at least this size marked usable.
    // Off, the set is the cards alone.
    bool cutSequences = false;
    UsableOffcut usableOffcut;

    // LineWidth within 1..16.
    int LineWidth() const;
};

}  // namespace mako68
