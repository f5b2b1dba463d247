// Shift+Enter: a forced or locked page break at the cursor.
#pragma once

namespace qm {

void InsertPageBreak();

} // namespace qm
