// The misspelled words of the window, marked from known answers and looked up at pauses.
#include "spelling/live_marking.h"

#include <set>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "display/word_marks.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "spelling/dictionary.h"
#include "spelling/misspelled_words.h"
#include "spelling/screenplay_words.h"
#include "spelling/text_words.h"

namespace qm {

namespace {

// The marking's state, each field with its start-up value; ResetLiveMarking assigns a fresh record.
struct LiveMarkingState {
    std::set<std::string> Unanswered;  // words drawn before the dictionary was asked about them
    bool MarksShown = false;           // a misspelled word was marked since the last pass
    bool Gathered = false;             // the screenplay's words were collected for the marks
    bool Unavailable = false;          // the dictionary could not be loaded; the writer was told
};
LiveMarkingState Live;

bool Marking() { return gSettings.LiveSpelling && !Live.Unavailable; }

// The word the cursor is in, while the writer works on the current element.
bool BeingTyped(const TextWord& word)
{
    return ScreenOutput && CursorPos >= word.From && CursorPos <= word.To;
}

} // namespace

void MarkMisspelledWords()
{
    if (!Marking() || !IsCheckedElement(CurrentElement->Format.Type))
        return;
    bool ready = DictionaryLoaded() && Live.Gathered;
    TextWord word;
    for (uint16_t from = 0; NextTextWord(EditLine, from, word); from = word.To) {
        if (BeingTyped(word))
            continue;
        if (!ready) {
            Live.Unanswered.insert(word.Text);
            continue;
        }
        bool known = false;
        if (IsOwnWord(word, CurrentElement->Format.Type))
            continue;
        if (!KnownAnswer(word.Text, known))
            Live.Unanswered.insert(word.Text);
        else if (!known) {
            AddWordMark(word.From, word.To, false);
            Live.MarksShown = true;
        }
    }
}

bool LiveMarkingPending() { return Marking() && (!Live.Unanswered.empty() || Live.MarksShown); }

void LiveMarkingPass()
{
    if (!DictionaryReady()) {
        Live.Unavailable = true;
        Live.Unanswered.clear();
        std::vector<std::string> lines = {"Misspelled words are not marked:"};
        for (const std::string& line : DictionaryProblem())
            lines.push_back(line);
        int n = 1;
        for (const std::string& line : lines)
            MessageLines[n++].Assign(line);
        MessageLines[n].Clear();
        ShowMessage(MessageKind::Alert, "");
        return;
    }
    // Names typed since the last pass are the screenplay's words from now on.
    bool changed = GatherScreenplayWords() || !Live.Gathered;
    Live.Gathered = true;
    for (const std::string& w : Live.Unanswered)
        changed = !DictionaryKnows(w) || changed;
    Live.Unanswered.clear();
    Live.MarksShown = false;
    if (changed)
        ScreenStale = 1;
}

void ResetLiveMarking() { Live = {}; }

} // namespace qm
