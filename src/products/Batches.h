#pragma once
// The split of the collected parts list into batches: one per material and thickness, and a
// material and thickness with more part kinds than one task can hold (64) becomes as many
// batches of at most 64 kinds as needed, so that no part is left out of the tasks.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

struct Batch {
    QVariant material;           // 材料 as stored (may be NULL)
    QVariant thickness;          // 厚度 as stored (may be NULL)
    std::vector<qint64> rowids;  // its collected rows, in collected order
    int part = 1;                // which of the batches of this material and thickness, 1-based
    int parts = 1;               // how many there are

    QString MaterialText() const;
    // The material as the batch grid shows it, with "(part/parts)" when it was divided.
    QString Caption() const;
    QString ThicknessText() const;
    // The SQL condition (on rowid) and values that select the batch's rows of `temp`.
    QString Where() const;
    QVariantList WhereValues() const;
};

// Splits the collected list, materials and thicknesses in ascending order.
Result<std::vector<Batch>> SplitBatches(Database& scratch);

}  // namespace mako68
