// Editing routines that are not built yet: each does the least that keeps the program whole.
#include <cstring>

#include "editing/cursor_keys.h"
#include "editing/cursor_movement.h"
#include "editing/deleting_keys.h"
#include "editing/dispatcher.h"
#include "editing/element_operations.h"
#include "editing/page_break_insert.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "shell/program_state.h"

namespace qm {

void InsertPageBreak() {}

} // namespace qm
