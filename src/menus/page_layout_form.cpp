// Page layout: lines per page, the continuation texts, the paper, the name extensions, and the lists that
// recognition and the offers read (scene openers, times of day, standing names), in one form.
// A list is written as its texts with commas between them.
#include <string>

#include "dialogs/form.h"
#include "menus/format_menu.h"
#include "model/settings.h"

namespace qm {

namespace {

// The upper limit is also the largest value that fits the uint8_t Read stores it in. Both numbers
// are written out again in Read's message and in the form's hint.
constexpr int FewestLinesPerPage = 12, MostLinesPerPage = 255;

std::string Trim(const std::string& text)
{
    size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

// Blank text gives no parts, which empties a list, but an empty place between commas is kept as an
// empty part so that Read can refuse it: "DAY, NIGHT" gives two parts, "DAY,,NIGHT" three and
// "DAY," two.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    if (Trim(text).empty())
        return parts;
    for (size_t from = 0;;) {
        size_t comma = text.find(',', from);
        parts.push_back(Trim(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos)
            return parts;
        from = comma + 1;
    }
}

// One list setting of the form: its field, where it lives, how many texts of what length.
struct ListSetting {
    const char* Label;
    const char* Name;  // in messages
    // Takes the Settings to work on, so one row serves both for showing gSettings and for writing
    // to the edited copy.
    PString<20>* (*Texts)(Settings&);
    // Read writes exactly this many texts, so it must not exceed the array's length.
    int Count;
};

const ListSetting ListSettings[] = {
    {"Name extensions", "name extensions", [](Settings& s) { return s.NameExtensions; }, 6},
    {"Scene openers", "scene openers", [](Settings& s) { return s.SceneOpeners; }, 10},
    {"Times of day", "times of day", [](Settings& s) { return s.TimesOfDay; }, 8},
    {"Standing names", "standing names", [](Settings& s) { return s.StandingNames; }, 15},
};
// Positions in the form's fields, which must follow the order EditPageLayout builds them in:
// lines, two texts, paper, then the lists in the order of ListSettings.
constexpr size_t PaperField = 3, FirstListField = 4;
constexpr int ListTextLength = 20;

// Stops at the first empty text. Read stores lists packed from the front, so nothing it stored is
// left out.
std::string Joined(const PString<20>* texts, int count)
{
    std::string out;
    for (int i = 0; i < count && !texts[i].Empty(); ++i) {
        if (i)
            out += ", ";
        out += texts[i].View();
    }
    return out;
}

// Checks the fields and fills s, returning the fault with the index of its field, or an empty
// fault. The lists are checked after earlier values are stored, so s can be partly changed on a
// fault and must be a copy.
FormFault Read(const std::vector<FormField>& fields, Settings& s)
{
    const std::string& lines = fields[0].Value;
    // At most three characters, all digits, reach stoi, so it can neither throw nor overflow;
    // anything else becomes -1 and fails the range check.
    int n = lines.empty() || lines.size() > 3 || lines.find_first_not_of("0123456789") != std::string::npos
                ? -1
                : std::stoi(lines);
    if (n < FewestLinesPerPage || n > MostLinesPerPage)
        return {"Lines per page must be a number from 12 to 255.", 0};
    for (size_t t = 1; t <= 2; ++t)
        if (Trim(fields[t].Value).empty())
            return {fields[t].Label + " must not be empty.", t};
    std::string paper = Trim(fields[PaperField].Value);
    for (char& c : paper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (paper != "LETTER" && paper != "A4")
        return {"The paper must be Letter or A4.", PaperField};
    s.PaperA4 = paper == "A4";
    s.LinesPerPage = uint8_t(n);
    s.ContdText.Assign(Trim(fields[1].Value));
    s.MoreText.Assign(Trim(fields[2].Value));
    for (size_t i = 0; i < std::size(ListSettings); ++i) {
        const ListSetting& l = ListSettings[i];
        std::vector<std::string> parts = Split(fields[FirstListField + i].Value);
        if (int(parts.size()) > l.Count)
            return {"There may be at most " + std::to_string(l.Count) + " " + l.Name + ".", FirstListField + i};
        for (const std::string& p : parts)
            if (p.empty() || p.size() > size_t(ListTextLength))
                return {std::string("Each of the ") + l.Name + " must hold 1 to 20 characters, with commas between them.",
                        FirstListField + i};
        PString<20>* texts = l.Texts(s);
        // Places beyond the texts given are emptied, or the tail of a longer earlier list would
        // remain.
        for (int k = 0; k < l.Count; ++k)
            texts[k].Assign(k < int(parts.size()) ? parts[k] : "");
    }
    return {};
}

} // namespace

void EditPageLayout()
{
    std::vector<FormField> fields = {
        {"Lines per page", std::to_string(gSettings.LinesPerPage), 3, "12 to 255, the page number line included"},
        {"Continued text", std::string(gSettings.ContdText.View()), 13, "after a resumed speaker"},
        {"Next-page text", std::string(gSettings.MoreText.View()), 13, "after a name on a new page"},
        {"Paper", gSettings.PaperA4 ? "A4" : "Letter", 6, "Letter or A4"},
    };
    for (const ListSetting& l : ListSettings)
        fields.push_back({l.Label, Joined(l.Texts(gSettings), l.Count), 200, "commas between"});
    // Starting from the present settings keeps those the form doesn't show when the whole record
    // is assigned back.
    Settings edited = gSettings;
    if (!RunForm("Page Layout", fields, [&](const std::vector<FormField>& values) { return Read(values, edited); }))
        return;
    gSettings = edited;
    FollowFormatChange();
}

} // namespace qm
