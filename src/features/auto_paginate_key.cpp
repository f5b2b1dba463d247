// Ctrl-Alt-U switches automatic pagination off and on: a writer reworking a long script may keep
// the pages from being broken at every pause, and breaks them with Ctrl-R when wanted. While it is
// off, the bottom row shows "Pg:? of ?" as soon as the pages are out of date.
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"

namespace qm {

// Called while a key is read, wherever that is: it only switches the setting.
void CtrlAltUPressed()
{
    gSettings.AutoPaginate = !gSettings.AutoPaginate;
    ScreenStale = 1;
}

} // namespace qm
