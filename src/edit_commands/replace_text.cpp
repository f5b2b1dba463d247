// Replacing, in the whole script or in the marked block: one match at a time with a Yes, No, All
// or Stop answer, or every match at once with a count at the end. A replacement takes the place of the match's letters; the style switches
// and marker bytes that lay inside the match stay, after the new text, so that no pair is broken.
#include <string>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/word_marks.h"
#include "edit_commands/find_text.h"
#include "edit_commands/marked_block.h"
#include "edit_commands/undo_history.h"
#include "features/feature_calls.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "names/character_names.h"
#include "pagination/pagination_wrap.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

// The text with the match replaced.
std::string Replaced(std::string_view text, TextMatch m, const std::string& with)
{
    std::string out(text.substr(0, m.From));
    out += with;
    for (uint16_t i = m.From; i < m.To; ++i)
        if (IsMarkerByte(text[i]))
            out += text[i];
    out += text.substr(m.To);
    return out;
}

// Gives element e its new text; false (e unchanged) when memory runs out.
bool PutText(Element* e, const std::string& text)
{
    if (e == CurrentElement) {
        ClearEditLine();
        TextCopy(EditLine, text.c_str());
        return true;
    }
    char* copy = AllocStr(CommittedText(text, e->Format.Type).c_str());
    if (!copy)
        return false;
    TraceCode = Trace::Replace;
    DisposeStr(e->Text);
    e->Text = copy;
    WrapForPagination(*e);
    SetLineCount(*e);
    return true;
}

void Changed() { PagesStale = GroupsStale = StructureChanged = ScreenStale = 1; }

void SayTooLong()
{
    ErrorBeep();
    ShowNote({"The replacement does not fit: the element would hold more than " + std::to_string(MaxElementText) +
              " characters."});
}

// Replaces the match the cursor stands on; the cursor goes after the replacement.
bool ReplaceHere(const ScriptMatch& m, const std::string& with)
{
    std::string text = Replaced(EditLine, m.Range, with);
    if (text.size() > MaxElementText) {
        SayTooLong();
        return false;
    }
    PutText(CurrentElement, text);
    CursorPos = uint16_t(m.Range.From + with.size());
    FoundMatch = {};
    Changed();
    return true;
}

} // namespace

unsigned ReplaceAll(const FindOptions& o, const std::string& with, bool& tooLong, const BlockSpan* within)
{
    unsigned count = 0;
    bool namesChanged = false;
    const FindPattern pattern(o);
    Element* end = within ? within->Last->Next : nullptr;
    for (Element* e = within ? within->First : FirstElement; e != end; e = e->Next) {
        if (!ElementInScope(e, o))
            continue;
        std::string_view text = BlockElementText(e);
        size_t done = within && e == within->First ? within->FirstPos : 0;
        TextMatch m;
        if (!FindInText(text, done, pattern, m) || !MatchWithin(within, e, m))
            continue;
        std::string out(text.substr(0, done));
        unsigned here = 0;
        do {
            out += Replaced(text.substr(done, m.To - done), {uint16_t(m.From - done), uint16_t(m.To - done)}, with);
            done = m.To;
            ++here;
        } while (FindInText(text, done, pattern, m) && MatchWithin(within, e, m));
        out += text.substr(done);
        if (out.size() > MaxElementText) {
            tooLong = true;
            continue;
        }
        // A cue is kept in capitals, as when it is typed, and the list of names follows it.
        bool cue = e->Format.Type == Type::CharacterName;
        if (cue)
            for (char& c : out)
                c = UpperChar(c);
        if (!PutText(e, out))
            continue;
        namesChanged |= cue;
        if (e == CurrentElement && CursorPos > out.size())
            CursorPos = uint16_t(out.size());
        count += here;
    }
    if (namesChanged)
        RebuildNameList();
    if (count) {
        FoundMatch = {};
        Changed();
    }
    return count;
}

namespace {

enum class Answer { Yes, No, All, Stop };

Answer AskAboutMatch()
{
    SetMessage({"~Yes", "~No", "~All", "~Stop"});
    int row = ElementTopRow + CursorLine;
    uint8_t top = uint8_t(row + 7 < WindowBottomRow ? row + 1 : row > 8 ? row - 7 : 2);
    uint16_t chosen = PickList(&MessageLines[1], 4, 0, top, "Replace?", 0, 0);
    ScreenStale = 1;
    switch (chosen) {
    case 1: return Answer::Yes;
    case 2: return Answer::No;
    case 3: return Answer::All;
    default: return Answer::Stop;
    }
}

// The count stands over the script as the replacing left it, not over what the prompt covered.
void SayCount(unsigned count)
{
    if (count && ScreenOutput)
        RedrawWindow();
    ShowNote({std::to_string(count) + " replaced"});
}

// Whether the match lies at or after the place in the script.
bool AtOrAfter(const ScriptMatch& m, const Element* at, uint16_t pos)
{
    if (m.At == at)
        return m.Range.From >= pos;
    for (const Element* e = at->Next; e; e = e->Next)
        if (e == m.At)
            return true;
    return false;
}

// One match at a time, from the cursor round the script (or the stretch) to it again: each
// replacement its own undo step; after All, the rest as one.
void ReplaceAsking(const FindOptions& o, const std::string& with, const BlockSpan* within)
{
    Element* startAt = CurrentElement;
    uint16_t startPos = CursorPos;
    BlockSpan span = within ? *within : BlockSpan{};
    const BlockSpan* inside = within ? &span : nullptr;
    bool wrapped = false, offered = false, namesChanged = false;
    unsigned count = 0;
    ScriptMatch m;
    while (FindInScript(CurrentElement, SearchStart(), o, m, inside)) {
        wrapped = wrapped || m.Wrapped;
        if (wrapped && AtOrAfter(m, startAt, startPos))
            break;
        offered = true;
        ShowMatch(m);
        Answer a = AskAboutMatch();
        if (a == Answer::Stop)
            break;
        if (a == Answer::All) {
            bool tooLong = false;
            count += ReplaceAll(o, with, tooLong, inside);
            if (tooLong)
                SayTooLong();
            break;
        }
        if (a == Answer::Yes && ReplaceHere(m, with)) {
            ++count;
            namesChanged |= m.At->Format.Type == Type::CharacterName;
            RecordUndoStep(UndoKind::Other);
            int grown = int(with.size()) - (m.Range.To - m.Range.From);
            if (m.At == startAt && m.Range.From < startPos)
                startPos = uint16_t(startPos + grown);
            if (inside && m.At == span.Last)
                span.LastPos = uint16_t(span.LastPos + grown);
        }
    }
    // The name a cue had is offered no more once no cue holds it.
    if (namesChanged)
        RebuildNameList();
    if (!offered) {
        SayNotFound(o, within);
        return;
    }
    SayCount(count);
}

// The replace prompt, then the replacing, in the whole script or in the stretch.
void ReplaceFromPrompt(const BlockSpan* within)
{
    FindOptions o = LastFind;
    ReplaceAnswers r = LastReplace;
    if (!AskFindOptions(within ? "Replace in the Block" : "Replace", o, &r))
        return;
    LastFind = o;
    HaveLastFind = true;
    LastReplace = r;
    if (within)
        LeaveBlockForItsStart(*within);
    if (r.AskEach) {
        ReplaceAsking(o, r.With, within);
        return;
    }
    bool tooLong = false;
    unsigned count = ReplaceAll(o, r.With, tooLong, within);
    if (tooLong)
        SayTooLong();
    if (count == 0 && !tooLong) {
        SayNotFound(o, within);
        return;
    }
    SayCount(count);
}

} // namespace

// Alt-F2: the replace prompt, then the replacing.
void OnAltF2() { ReplaceFromPrompt(nullptr); }

void ReplaceInBlock()
{
    BlockSpan span = CurrentBlockSpan();
    ReplaceFromPrompt(&span);
}

} // namespace qm
