#pragma once
// Turning the batches of the collected parts list into cutting tasks of the task database: per
// batch a parts table named "T" + yymmddhhmmss + the batch number in upper-case hexadecimal,
// made from the template Temp0 and holding the batch's rows, and a catalogue row with the
// batch's material and thickness on a 2400 x 1200 sheet with a 3 mm kerf.

#include <QDateTime>
#include <QStringList>
#include <vector>

#include "platform/Database.h"
#include "platform/Status.h"
#include "products/Batches.h"

namespace mako68 {

// The suffix of batch i (1-based): 1..9, A..F, 10, ...
QString BatchSuffix(int i);

// Makes one task per batch, all in one transaction: either every task is made or none. The name
// is the one of `when`, or of the first later second whose names are all free. Returns the table
// names in batch order.
Result<QStringList> GenerateTasks(Database& taskDb, Database& scratch,
                                  const std::vector<Batch>& batches, const QDateTime& when);

}  // namespace mako68
