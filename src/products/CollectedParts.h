#pragma once
// The collected parts list: the table `temp` of the scratch file Tables.mdb, filled from the
// chosen products and their numbers of sets. Parts equal in length, width, grain flag, name,
// thickness and material are merged by adding their quantities.

#include <QString>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

enum class ScratchOutcome {
    Ready,            // a fresh copy of model.lib, emptied
    WithoutTemplate,  // model.lib is missing: made from the product template of the task database
    Failed,           // no usable scratch file
};
// Replaces the folder's Tables.mdb with an empty collected list and opens it as `scratch`.
ScratchOutcome PrepareScratch(const QString& folder, Database& scratch, Database& taskDb);

// The message shown once when the window opens without a template; empty otherwise.
QString ScratchNotice(ScratchOutcome outcome);

// The number of sets typed in the sets box: a whole number, halves to even; below 1 counts as 1.
int SetsFromText(const QString& text);

struct AddOutcome {
    bool added = false;
    QString refusal;  // why nothing was added, for the user; empty when added
};
// Adds every row of `product` (a table of `category`) to the collected list, its quantity
// multiplied by `sets`. Either every row is applied or none: a quantity above 32767, alone or
// merged, refuses the whole add with a message naming the part.
Result<AddOutcome> AddToCollected(Database& scratch, Database& category, const QString& product,
                                  int sets);

// The number of collected rows.
Result<int> CollectedCount(Database& scratch);

}  // namespace mako68
