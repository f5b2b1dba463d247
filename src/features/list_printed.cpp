// Where a printed list went: the printer on LPT1 is a file in the terminal, which the writer has
// to be able to find.
#include <string>

#include "dialogs/dialogs.h"
#include "features/feature_calls.h"
#include "platform/printer_port.h"

namespace qm {

void TellListPrinted(bool printed)
{
    PrinterDevice* device = PrinterOnPort(0);
    std::string destination = device ? device->Destination() : "";
    if (!device || !printed)
        ShowNote({"The list could not be printed: the printer on LPT1 is not ready."});
    else if (destination.empty())
        ShowNote({"The list was printed on LPT1."});
    else
        ShowNote({"The list was printed to the file", ShownPath(destination, NoteRoom)});
}

} // namespace qm
