// The hooks the shell installs: the heap's failure hook, the Ctrl-Break handler, and the hooks by
// which a lower layer reaches a higher one.
#include "shell/shell.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "dialogs/memory_guard.h"
#include "display/display.h"
#include "editing/recognition.h"
#include "input/input_events.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "names/character_names.h"
#include "pagination/numbering.h"
#include "platform/heap.h"
#include "platform/keyboard.h"

namespace qm {

// Answers to the heap: 0 fail with run-time error 203, 1 give the caller no block.
static constexpr int HeapFails = 0;
static constexpr int HeapReturnsNothing = 1;

int HeapErrorHandler(uint16_t size)
{
    if (size == 0)
        return HeapReturnsNothing;
    if (size > MaxAvail())
        return HeapFails;
    while (KeyWaiting())
        ReadKeyBios();
    ErrorBeep();
    SetMessage({PString<65>("Heap Error: ")
                    .Append(NumberText(size))
                    .Append(" MemAvail:")
                    .Append(NumberText(static_cast<int32_t>(MemAvail())))
                    .View(),
                "You are EXTREMELY low on memory",
                "and are in danger of problems!"});
    ShowMessage(MessageKind::Notice, "");
    // The warning tells the writer the program goes on: the caller gets no block and copes.
    return HeapReturnsNothing;
}

void CtrlBreakHandler()
{
    CurrentEvent = Event::CtrlBreak;
    ErrorBeep();
}

void InstallLayerHooks()
{
    DrawStatusLinesHook = DrawStatusLines;
    ReleaseRefusedHook = WarnOfRefusedRelease;
    MemoryCheckHook = MemoryCheck;
    DrawElementHook = DrawElement;
    AddCharacterNameHook = AddCharacterName;
    RefreshContinuationHook = RefreshContinuation;
    RenumberedInfoHook = CentreRenumberedInfo;
}

} // namespace qm
