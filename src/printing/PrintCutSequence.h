#pragma once
// The cut sequence as a printed page ("锯切顺序") to go with a cutting card: the sheet with every
// cut drawn and numbered on the left, the cuts in order with what each frees on the right. A page
// no straight cuts can saw prints its diagram and the reason instead of the list.

#include "optimizer/CutSequence.h"
#include "optimizer/PlanModel.h"
#include "printing/PrintContext.h"
#include "printing/PrintSurface.h"

namespace mako68 {

inline const QString kCutSequenceTitle = QStringLiteral("锯切顺序");

// Prints the sequence of page p (1..PageCount) and ends the printed page; a list too long for
// one page goes on over further pages ("锯切顺序 (续)").
void PrintCutSequencePage(PrintSurface& surface, const PlanModel& model, int p,
                          const CutSequence& sequence, const PrintContext& context);

}  // namespace mako68
