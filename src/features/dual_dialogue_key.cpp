// Alt+D: two speeches spoken at once. In a speech that follows another speech directly, the key
// marks its name so that the two are set side by side; in either speech of a pair it takes the
// mark away again and the speeches follow one another.
#include "console/screen_services.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "model/dual_dialogue.h"
#include "model/page_rules.h"
#include "model/script_list.h"
#include "pagination/pagination_wrap.h"

namespace qm {

static bool IsSpeechText(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

// The name of the speech that follows the one `cue` opens directly, or null.
static Element* NextCue(Element* cue)
{
    Element* x = cue->Next;
    while (IsSpeechText(x))
        x = x->Next;
    return x && x != cue->Next && x->Format.Type == Type::CharacterName ? x : nullptr;
}

// Lays the elements of the speech `cue` opens out again at the widths the change gives them
// (the one being edited is laid out as the window is drawn).
static void RewrapSpeech(Element* cue)
{
    for (Element* x = cue; x == cue || IsSpeechText(x); x = x->Next)
        if (x->Text) {
            WrapForPagination(*x);
            SetLineCount(*x);
        }
}

void OnAltD()
{
    Element* cue = CueOf(*CurrentElement);
    if (!cue) {
        ErrorBeep();
        TellWriter("Alt+D sets two speeches side by side: use it in the character's name or the speech "
                   "that is spoken at the same time as the speech before it.");
        return;
    }
    Element* second = nullptr;
    if (cue->DualDialogue) {
        second = cue;  // the right column: the pair is taken apart
    } else if (Element* next = NextCue(cue); next && next->DualDialogue) {
        second = next;  // the left column of a pair
    }
    if (second) {
        second->DualDialogue = false;
    } else {
        const Element* before = IsSpeechText(cue->Prev) ? CueOf(*cue->Prev) : nullptr;
        if (!before || before->DualDialogue) {
            ErrorBeep();
            TellWriter(before ? "The speech before this one stands beside another already: a pair is two speeches."
                              : "A speech is set beside the speech right before it, and this one follows no speech.");
            return;
        }
        second = cue;
        second->DualDialogue = true;
    }
    if (Element* first = second->Prev ? CueOf(*second->Prev) : nullptr)
        RewrapSpeech(first);
    RewrapSpeech(second);
    GroupsStale = 1;
    PagesStale = 1;
    ScreenStale = 1;
    if (second->DualDialogue && !IndustryPaging())
        TellWriter("The two speeches are marked as spoken at once. The classic page rules set them one after "
                   "the other; the industry and multi-camera rules set them side by side.");
}

} // namespace qm
