// The title page: its fields (title, credit, authors, source, draft date, contact, notes) in a
// form, kept with the script. A field of several lines is written with " / " between them.
#include <string>

#include "dialogs/form.h"
#include "menus/format_menu.h"
#include "model/script_list.h"
#include "model/title_page.h"

namespace qm {

namespace {

constexpr std::string_view LineSeparator = " / ";
constexpr uint8_t FieldLength = 240;

std::string OneLine(const TitleLines& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? std::string(LineSeparator) : "") + lines[i];
    return out;
}

TitleLines LinesOf(const std::string& text)
{
    TitleLines lines;
    for (size_t from = 0; from < text.size();) {
        size_t cut = text.find(LineSeparator, from);
        std::string line = text.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
        size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
        if (first != std::string::npos)
            lines.push_back(line.substr(first, last - first + 1));
        if (cut == std::string::npos)
            break;
        from = cut + LineSeparator.size();
    }
    return lines;
}

} // namespace

void EditTitlePage()
{
    std::vector<FormField> fields;
    for (const TitlePageField& f : TitlePageFields)
        fields.push_back({std::string(f.Label), OneLine(gTitlePage.*f.Lines), FieldLength, "lines: a / b"});
    if (!RunForm("Title Page", fields, nullptr))
        return;
    for (size_t i = 0; i < std::size(TitlePageFields); ++i)
        gTitlePage.*TitlePageFields[i].Lines = LinesOf(fields[i].Value);
    ScreenStale = 1;
}

} // namespace qm
