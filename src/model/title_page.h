// The script's title page: the title, the credit line, the authors, the source, the draft date,
// the contact block and notes, each a list of lines, plus the entries this program does not
// know (brought in from other programs), kept in their order so that they are written back.
// Texts are code page 437, with style switches allowed as in element texts.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qm {

using TitleLines = std::vector<std::string>;

// An entry of the title page that no field of this program holds: its key as read and its lines.
struct TitlePageEntry {
    std::string Key;
    TitleLines Lines;
    bool operator==(const TitlePageEntry&) const = default;
};

struct TitlePage {
    TitleLines Title;
    TitleLines Credit;     // "Written by", "Screenplay by"
    TitleLines Authors;    // one author (or writing team) a line
    TitleLines Source;     // "Based on the novel by ..."
    TitleLines DraftDate;  // the draft and its date
    TitleLines Contact;    // the address block printed at the bottom left
    TitleLines Notes;      // printed at the bottom right, under the draft date
    std::vector<TitlePageEntry> Other;

    bool operator==(const TitlePage&) const = default;
    // True when the page has nothing to print and nothing kept for other programs.
    bool Empty() const;
};

// A field of the title page: the key the script file writes, the name the writer sees, and
// where the field lives. The table is in the order the fields are written and edited.
struct TitlePageField {
    std::string_view Key;
    std::string_view Label;
    TitleLines TitlePage::*Lines;
};
extern const TitlePageField TitlePageFields[7];

// The field with this key (compared without regard to case, '-' and ' ' alike), or null.
const TitlePageField* FindTitlePageField(std::string_view key);

// The lines of a field as one text, lines separated by '\n', and back again.
std::string JoinTitleLines(const TitleLines& lines);
TitleLines SplitTitleLines(std::string_view text);

// The open script's title page.
extern TitlePage gTitlePage;

void ResetTitlePage();

} // namespace qm
