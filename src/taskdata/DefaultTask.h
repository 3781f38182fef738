#pragma once
// The default task NONAME is restored from its pristine copy NONAME0 at every start, so edits of
// the default task last for one run only.

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

// Width of a part name as the restore writes it: cut or padded on the right with blanks.
inline constexpr int kRestoredNameLength = 24;

// Makes NONAME hold exactly the rows of NONAME0 in their order, numbered 1..n: lengths, widths
// and quantities as whole numbers, the grain flag as -1 (any nonzero value) or 0, names at
// exactly kRestoredNameLength characters. When NONAME0 cannot be read, or the rewrite fails,
// NONAME is left as it was.
Status ResetNonameTabDatas(Database& db);

}  // namespace mako68
