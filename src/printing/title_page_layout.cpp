// Laying out the title page.
#include "printing/title_page_layout.h"

#include "model/format_codes.h"
#include "model/settings.h"
#include "printing/page_furniture.h"

namespace qm {

// The page line a third of the way down the paper, where the title stands, and the last line
// of the body, where the bottom blocks end.
static constexpr int TitleLine = 20;
static int BottomLine() { return gSettings.LinesPerPage - (gSettings.ShortenPages ? 2 : 0); }

static int BodyLeft() { return PaperColumn(gSettings.ActionFormat.LeftMargin); }
static int BodyRight() { return PaperColumn(gSettings.ActionFormat.RightMargin); }

// A line's characters with the styles its switches give them; markers take no column.
struct StyledText {
    std::string Text, Styles;
};

static StyledText StyledOf(const std::string& line)
{
    StyledText out;
    uint8_t style = 0;
    for (char c : line) {
        switch (static_cast<unsigned char>(c)) {
        case SwitchStyleBOn: style |= PrintBold; continue;
        case SwitchStyleBOff: style &= ~PrintBold; continue;
        case SwitchStyleUOn: style |= PrintUnderline; continue;
        case SwitchStyleUOff: style &= ~PrintUnderline; continue;
        case SwitchStyleYOn: style |= PrintItalics; continue;
        case SwitchStyleYOff: style &= ~PrintItalics; continue;
        default: break;
        }
        if (IsMarkerByte(c))
            continue;
        out.Text += c;
        out.Styles += static_cast<char>(style);
    }
    return out;
}

static void PutStyled(PrintedLine& line, int column, const StyledText& s)
{
    for (size_t i = 0; i < s.Text.size(); ++i)
        line.Put(column + int(i), std::string_view(&s.Text[i], 1), static_cast<uint8_t>(s.Styles[i]));
}

enum class Place { Centre, Left, Right };

static void PutLine(PrintedPage& page, int n, const std::string& text, Place place)
{
    if (n < 1)
        return;
    StyledText s = StyledOf(text);
    int width = int(s.Text.size());
    int column = place == Place::Left    ? BodyLeft()
                 : place == Place::Right ? BodyRight() - width + 1
                                         : (BodyLeft() + BodyRight() + 1) / 2 - width / 2;
    PutStyled(page.Line(n), column < 0 ? 0 : column, s);
}

bool TitlePagePrints(const TitlePage& page)
{
    for (const TitlePageField& f : TitlePageFields)
        if (!(page.*f.Lines).empty())
            return true;
    return false;
}

PrintedPage LayOutTitlePage(const TitlePage& tp)
{
    PrintedPage page;
    page.IsTitlePage = true;
    int line = TitleLine;
    // The title block, a blank line between its parts.
    for (const TitleLines* part : {&tp.Title, &tp.Credit, &tp.Authors, &tp.Source}) {
        if (part->empty())
            continue;
        if (line > TitleLine)
            line += 1;
        for (const std::string& text : *part)
            PutLine(page, line++, text, Place::Centre);
    }
    // The bottom blocks end on the body's last line.
    int contactTop = BottomLine() - int(tp.Contact.size()) + 1;
    for (size_t i = 0; i < tp.Contact.size(); ++i)
        PutLine(page, contactTop + int(i), tp.Contact[i], Place::Left);
    TitleLines right = tp.DraftDate;
    if (!right.empty() && !tp.Notes.empty())
        right.push_back("");
    right.insert(right.end(), tp.Notes.begin(), tp.Notes.end());
    int rightTop = BottomLine() - int(right.size()) + 1;
    for (size_t i = 0; i < right.size(); ++i)
        PutLine(page, rightTop + int(i), right[i], Place::Right);
    return page;
}

} // namespace qm
