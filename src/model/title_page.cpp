// The title page record and its field table.
#include "model/title_page.h"

namespace qm {

TitlePage gTitlePage;

const TitlePageField TitlePageFields[7] = {
    {"title", "Title", &TitlePage::Title},
    {"credit", "Credit", &TitlePage::Credit},
    {"author", "Author(s)", &TitlePage::Authors},
    {"source", "Source", &TitlePage::Source},
    {"draft-date", "Draft date", &TitlePage::DraftDate},
    {"contact", "Contact", &TitlePage::Contact},
    {"notes", "Notes", &TitlePage::Notes},
};

bool TitlePage::Empty() const
{
    for (const TitlePageField& f : TitlePageFields)
        if (!(this->*f.Lines).empty())
            return false;
    return Other.empty();
}

// Keys from other programs come as "Draft date", "DRAFT-DATE" or "Authors": case, blanks and
// dashes do not matter, and a plural names the same field.
static std::string KeyForm(std::string_view key)
{
    std::string form;
    for (char c : key) {
        if (c == ' ' || c == '_')
            c = '-';
        form += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    if (form == "authors")
        form = "author";
    return form;
}

const TitlePageField* FindTitlePageField(std::string_view key)
{
    std::string form = KeyForm(key);
    for (const TitlePageField& f : TitlePageFields)
        if (f.Key == form)
            return &f;
    return nullptr;
}

std::string JoinTitleLines(const TitleLines& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines[i];
    }
    return text;
}

// Blank lines at the ends carry nothing; blank lines between lines are kept (they space a
// contact block).
TitleLines SplitTitleLines(std::string_view text)
{
    TitleLines lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    while (!lines.empty() && lines.front().empty())
        lines.erase(lines.begin());
    return lines;
}

void ResetTitlePage() { gTitlePage = TitlePage(); }

} // namespace qm
