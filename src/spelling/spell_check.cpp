// The spell-check display: the walk through the script, the stop at a word with its pick list,
// and the ways out of it and back in.
#include "spelling/spell_check.h"

#include <string>
#include <vector>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/element_rendering.h"
#include "features/feature_calls.h"
#include "display/repagination.h"
#include "files/document.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/ignored_words.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pick_list/pick_list.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "spelling/dictionary.h"
#include "spelling/screenplay_words.h"
#include "spelling/text_words.h"
#include "spelling/writers_words.h"

namespace qm {

namespace {

// Suggestions offered at most; the dictionary's best come first.
constexpr size_t MaxSuggestions = 7;

// The check under way. While it stands on a word, CurrentElement holds that word.
struct CheckState {
    bool Running = false;
    SpellCheckScope Scope = SpellCheckScope::Script;
    uint32_t Words = 0;       // words checked so far
    uint32_t Changed = 0;     // words replaced or edited
    const Element* At = nullptr;  // the element of the word the check stands on, or null
    TextWord Word;            // that word
    std::string EditedWord;   // the word as it was when the writer chose Edit
};

CheckState Check;

// The rows of the list after the suggestions, in their order.
enum class Choice { Suggestion, Ignore, IgnoreAll, Add, Edit, Stop, Menu };
constexpr const char* CommandRows[] = {"~Ignore", "Ignore a~ll", "~Add to dictionary", "~Edit", "S~top checking"};
constexpr Choice CommandChoices[] = {Choice::Ignore, Choice::IgnoreAll, Choice::Add, Choice::Edit, Choice::Stop};

void TellTheWriter(const std::vector<std::string>& lines)
{
    int n = 1;
    for (const std::string& line : lines)
        n = PutMessageText(n, line);
    MessageLines[n].Clear();
    ShowMessage(MessageKind::Alert, "");
}

// The top row goes back to the status line.
void ClearCheckRow() { PutText(1, 1, std::string(ScreenColumns - 1, ' '), ScreenColours.TitleFg, ScreenColours.FrameBg); }

void Finish()
{
    std::string text = "Spelling checked: " + std::to_string(Check.Words) + (Check.Words == 1 ? " word, " : " words, ") +
                       std::to_string(Check.Changed) + " changed.";
    Check = CheckState{};
    SpellCheckMode = false;
    ClockRedraw = true;
    ScreenStale = 1;
    RedrawWindow();
    DrawElement(true);
    ClearCheckRow();
    DrawStatusLines();
    TellTheWriter({text});
}

// The top row while the check stands on a word (the status line leaves it to the check).
void DrawCheckRow()
{
    std::string row = " Spell Check   Not in the dictionary: ";
    ClearCheckRow();
    PutText(1, 1, row, ScreenColours.TitleFg, ScreenColours.FrameBg);
    PutText(static_cast<uint8_t>(row.size() + 1), 1, Check.Word.Text.substr(0, ScreenColumns - 1 - row.size()),
            ScreenColours.ValueFg, ScreenColours.FrameBg);
}

// Makes e current, keeping the window as it is when e is already on it.
void MoveTo(Element* e)
{
    PreviousElement = CurrentElement;
    TraceCode = Trace::SpellCheck;
    MoveToElement(e);
}

// Brings the word into view with the cursor on it, marked.
void ShowWord(Element* e, const TextWord& word)
{
    Check.At = e;
    Check.Word = word;
    if (e != CurrentElement)
        MoveTo(e);
    CursorPos = word.From;
    FollowCursor();
    DrawElement(true);
    DrawStatusLines();
    DrawCheckRow();
}

// The list's rows in the message lines; returns the number of suggestion rows.
size_t FillRows(const std::vector<std::string>& suggestions)
{
    int n = 1;
    if (suggestions.empty())
        MessageLines[n++] = "@(no suggestions)";
    for (const std::string& s : suggestions)
        MessageLines[n++].Assign(s);
    MessageLines[n++] = "@-";
    for (const char* row : CommandRows)
        MessageLines[n++] = row;
    MessageLines[n].Clear();
    return suggestions.empty() ? 1 : suggestions.size();
}

// The list stands above or below the word's row, wherever there is more room, so the word
// stays in sight.
Choice AskAboutWord(std::string& replacement)
{
    std::vector<std::string> suggestions = DictionarySuggestions(Check.Word.Text);
    if (suggestions.size() > MaxSuggestions)
        suggestions.resize(MaxSuggestions);
    size_t suggestionRows = FillRows(suggestions);
    int rows = static_cast<int>(suggestionRows + 1 + std::size(CommandRows));
    int wordRow = ElementTopRow + CursorLine;  // screen row
    int below = WindowBottomRow - wordRow, above = wordRow - 2;
    int room = (below >= above ? below : above) - 2;
    int shown = rows < room ? rows : room < 3 ? 3 : room;
    int top = below >= above ? wordRow + 1 : wordRow - shown - 2;
    if (top < 2)
        top = 2;
    std::string title = "Spelling: " + Check.Word.Text.substr(0, 50);
    uint16_t result = PickList(&MessageLines[1], MessageLineCount - 1, 0, static_cast<uint8_t>(top), title,
                               static_cast<uint8_t>(shown - 1), 0);
    if (result == 0)
        return Choice::Menu;
    size_t row = result - 1;
    if (row < suggestions.size()) {
        replacement = suggestions[row];
        return Choice::Suggestion;
    }
    size_t command = row - suggestionRows - 1;
    return command < std::size(CommandChoices) ? CommandChoices[command] : Choice::Menu;
}

// Puts the replacement in the place of the check's word; the check goes on after it.
void Replace(const std::string& replacement, uint16_t& next)
{
    uint16_t before = static_cast<uint16_t>(LengthOfText(EditLine));
    if (!ReplaceTextWord(EditLine, MaxElementText + 1, Check.Word, replacement)) {
        ErrorBeep();
        TellTheWriter({"\"" + replacement + "\" does not fit: the element would hold more than " +
                       std::to_string(MaxElementText) + " characters."});
        next = Check.Word.To;
        return;
    }
    uint16_t after = static_cast<uint16_t>(LengthOfText(EditLine));
    next = static_cast<uint16_t>(Check.Word.To + after - before);
    CursorPos = next;
    AfterTextChange(0);
    next = static_cast<uint16_t>(next + LengthOfText(EditLine) - after);
    TextLength = TrimmedLength(EditLine);
    PagesStale = 1;
    TypedSinceRepaginate = true;
    ++Check.Changed;
    // Each replacement is an undo step of its own, as a command is.
    AfterCommand();
}

// Pagination follows a replacement before the check goes on, and not inside the next word's
// list: it may join or split the speech the cursor is in, and the check goes on from the
// character the cursor stands on afterwards.
void BringPagesUpToDate()
{
    if (gSettings.AutoPaginate && (TypedSinceRepaginate || PagesStale))
        RepaginateNow(false);
}

// Leaves the check standing on its word, to come back to it: the word is counted again then.
void Suspend()
{
    --Check.Words;
    CursorPos = Check.Word.From;
}

// Walks from index `from` of element e through the check's range; stops at each misspelled
// word until the writer leaves the check or the range ends.
void Walk(Element* e, uint16_t from)
{
    SpellCheckMode = true;
    TextWord word;
    while ((e = NextMisspelledWord(Check.Scope, e, from, Check.Words, word))) {
        ShowWord(e, word);
        from = word.To;
        std::string replacement;
        switch (AskAboutWord(replacement)) {
        case Choice::Suggestion:
            Replace(replacement, from);
            BringPagesUpToDate();
            e = CurrentElement;
            from = CursorPos;
            break;
        case Choice::Ignore: break;
        case Choice::IgnoreAll: IgnoreWord(word.Text); break;
        case Choice::Add: AddWritersWord(word.Text); break;
        case Choice::Edit:
            Suspend();
            Check.EditedWord = word.Text;
            Check.At = nullptr;
            SpellCheckMode = false;
            ResumeMode = SpellCheckResumeMode;
            ReturnElement = CurrentElement;
            ScreenStale = 1;
            ClearCheckRow();
            return;
        case Choice::Menu:
            Suspend();
            // The main menu opens from the editor, which then hands back to the check.
            EventQueue[0] = Event::Escape;
            EventQueue[1] = 0;
            QueueActive = true;
            return;
        case Choice::Stop: Finish(); return;
        }
        if (Check.Scope == SpellCheckScope::Word)
            break;
    }
    Finish();
}

} // namespace

void StartSpellCheck(SpellCheckScope scope)
{
    if (!DictionaryReady()) {
        ErrorBeep();
        TellTheWriter(DictionaryProblem());
        return;
    }
    BringPagesUpToDate();
    uint16_t from = 0;
    Element* start = CheckStart(scope, from);
    if (!start) {
        ErrorBeep();
        TellTheWriter({"The cursor is not on a word."});
        return;
    }
    if (ResumeMode == SpellCheckResumeMode) {
        ResumeMode = '*';
        ReturnElement = nullptr;
    }
    Check = CheckState{};
    Check.Running = true;
    Check.Scope = scope;
    GatherScreenplayWords();
    Walk(start, from);
}

void ResumeSpellCheck()
{
    if (!Check.Running)
        return;
    uint16_t length = static_cast<uint16_t>(LengthOfText(EditLine));
    CursorPos = Check.Word.From < length ? Check.Word.From : length;
    BringPagesUpToDate();
    TextWord now;
    if (!NextTextWord(EditLine, CursorPos, now) || now.Text != Check.EditedWord)
        ++Check.Changed;
    Walk(CurrentElement, CursorPos);
}

void MenuReturnInSpell()
{
    // The menu was opened from the check's own list of a check started inside it: the queued
    // Escape opens it again first.
    if (QueueActive && EventQueue[0] == Event::Escape)
        return;
    // The main loop's request word (ControlCode) is the run time's exit code: a menu that asked
    // for something (leaving the editor) ends the check.
    if (!Check.Running || ExitCode != 0) {
        Check = CheckState{};
        SpellCheckMode = false;
        ScreenStale = 1;
        return;
    }
    uint16_t length = static_cast<uint16_t>(LengthOfText(EditLine));
    if (CursorPos > length)
        CursorPos = length;
    BringPagesUpToDate();
    Walk(CurrentElement, CursorPos);
}

const Element* SpellCheckElement() { return SpellCheckMode ? Check.At : nullptr; }

void SpellCheckWordRange(uint16_t& from, uint16_t& to)
{
    from = Check.Word.From;
    to = Check.Word.To;
}

void ResetSpellCheckState() { Check = CheckState{}; }

} // namespace qm
