// Console routines that are not built yet: each does the least that keeps the program whole.
#include "console/boxes.h"
#include "console/file_closing.h"
#include "console/pick_list.h"
#include "console/text_format.h"
#include "model/script_list.h"

namespace qm {

uint8_t LastItem = 0, LastRow = 0, TopIndex = 0;


void DrawBoxTop(uint8_t, uint8_t, uint8_t, std::string_view) {}
void DrawBoxBottom(uint8_t, uint8_t, uint8_t) {}
uint16_t PickList(PString<65>*, uint16_t, uint8_t, uint8_t, std::string_view, uint8_t, uint8_t) { return 0; }

bool CloseDataFile(FileVar&) { return true; }
bool CloseTextFile(FileVar&) { return true; }
uint16_t PendingIOResult(bool) { return 0; }

} // namespace qm
