// The screen and the script as text.
#include "shell/play_report.h"

#include "files/script_file.h"
#include "model/script_list.h"
#include "platform/cp437.h"

namespace qm {

// Builds the two reports of a scripted run as strings and leaves the writing to the caller. Rows
// count from 1; elements follow the Next links from FirstElement, so an empty script lists
// nothing.
std::string ScreenText()
{
    std::string text;
    for (int row = 1; row <= ScreenRows; ++row)
        text += ScreenRowText(row) + '\n';
    return text;
}

std::string ElementListing()
{
    std::string listing;
    for (const Element* e = FirstElement; e; e = e->Next) {
        listing += ElementTypeName(e->Format.Type);
        listing += '\t' + std::to_string(e->NameSuffix) + '\t' + Cp437TextToUtf8(SavedText(*e).c_str()) + '\n';
    }
    return listing;
}

} // namespace qm
