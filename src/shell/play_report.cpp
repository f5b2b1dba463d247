// The screen and the script as text.
#include "shell/play_report.h"

#include "model/script_list.h"
#include "platform/cp437.h"
#include "platform/video.h"

namespace qm {

std::string ScreenRowText(int row)
{
    if (row < 1 || row > ScreenRows)
        return std::string();
    int end = ScreenColumns;
    const VideoCell* cells = VideoMemory[row - 1];
    while (end > 0 && (cells[end - 1].Char == ' ' || cells[end - 1].Char == 0))
        --end;
    std::string text;
    for (int c = 0; c < end; ++c)
        AppendUtf8(text, Cp437ToUnicode[cells[c].Char]);
    return text;
}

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
        const char* text = e->Text ? e->Text : e == CurrentElement ? EditLine : "";
        listing += ElementTypeName(e->Format.Type);
        listing += '\t' + std::to_string(e->NameSuffix) + '\t' + Cp437TextToUtf8(text) + '\n';
    }
    return listing;
}

} // namespace qm
