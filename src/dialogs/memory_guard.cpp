// The memory check run after every change to the element list, which warns the writer once per
// level as the largest free heap block shrinks, the alert for a text that cannot be released, and
// the row of progress dots of long operations.
#include "dialogs/memory_guard.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/trace_codes.h"
#include "platform/heap.h"

namespace qm {

MemoryGuardState gMemoryGuard;

namespace {
// The ranges of the largest free block in which each level warns: above `low`, at most `high`.
struct WarningLevel {
    int32_t low;
    int32_t high;
};
} // namespace
static constexpr WarningLevel WarningLevels[4] = {
    {20000, 30000}, {15000, 20000}, {10000, 15000}, {INT32_MIN, 10000}};

void MemoryCheck()
{
    FreeMemory = static_cast<int32_t>(MaxAvail());
    if (FreeMemory < MemoryNeeded) {
        for (int level = 0; level < 4; ++level) {
            const WarningLevel& range = WarningLevels[level];
            if (FreeMemory > range.low && FreeMemory <= range.high && !gMemoryGuard.MemoryWarned[level]) {
                ErrorBeep();
                BuildMemoryWarning();
                ShowMessage(MessageKind::Notice, "");
                gMemoryGuard.MemoryWarned[level] = 1;
            }
        }
    }
    FreeMemory = static_cast<int32_t>(MemAvail());
}

void BuildMemoryWarning()
{
    SetMessage({PString<65>(" You only have ").Append(NumberText(FreeMemory / 1000)).Append("K Available!").View(),
                " ",
                " You are approaching DANGEROUSLY LOW ",
                " Levels of Available Memory which ",
                " could result in program errors! ",
                " ",
                " Quillmark really needs at least ",
                " 30K available Memory to function."});
}

void WarnOfRefusedRelease()
{
    SetMessage({PString<65>("Unable to DisposeStr - Debug #").Append(NumberText(TraceCode).View()).View(),
                PString<65>("Please call ").Append(gSettings.SupportPhone).Append(" with this information!").View()});
    ShowMessage(MessageKind::Alert, "");
}

PString<7> NextProgressText()
{
    if (gMemoryGuard.ProgressCount == 0) {
        gMemoryGuard.ProgressText = ".      ";
        gMemoryGuard.ProgressCount = 1;
    } else if (gMemoryGuard.ProgressCount != 8) {
        ++gMemoryGuard.ProgressCount;
    } else {
        // One more dot; after seven, a blank field and then one dot again.
        int dots = 0;
        while (dots < 7 && gMemoryGuard.ProgressText[dots] != ' ')
            ++dots;
        gMemoryGuard.ProgressText = "       ";
        if (dots < 7)
            for (int i = 0; i <= dots; ++i)
                gMemoryGuard.ProgressText[i] = '.';
        gMemoryGuard.ProgressCount = 1;
    }
    return gMemoryGuard.ProgressText;
}

void ResetMemoryGuard() { gMemoryGuard = {}; }

} // namespace qm
