// The walk of a spelling check through the elements of its range.
#include "spelling/check_range.h"

#include "model/script_list.h"
#include "spelling/misspelled_words.h"

namespace qm {

static bool IsSceneStart(ElementType t)
{
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

// The current element is read from EditLine, where its text is being edited; every other element
// is read from its own Text.
static const char* TextOf(const Element* e) { return e == CurrentElement ? EditLine : e->Text; }

Element* CheckStart(SpellCheckScope scope, uint16_t& from)
{
    from = 0;
    TextWord word;
    switch (scope) {
    case SpellCheckScope::Script: return FirstElement;
    case SpellCheckScope::Scene: {
        Element* e = CurrentElement;
        // Stops on the current element when it is itself a heading, and on the first element when
        // no heading stands above.
        while (e->Prev && !IsSceneStart(e->Format.Type))
            e = e->Prev;
        return e;
    }
    case SpellCheckScope::Element: return CurrentElement;
    case SpellCheckScope::Word:
        if (!TextWordAt(EditLine, CursorPos, word))
            return nullptr;
        from = word.From;
        return CurrentElement;
    case SpellCheckScope::FromCursor:
        // The word the cursor stands in is checked whole.
        from = TextWordAt(EditLine, CursorPos, word) ? word.From : CursorPos;
        return CurrentElement;
    }
    return nullptr;
}

Element* NextMisspelledWord(SpellCheckScope scope, Element* e, uint16_t from, uint32_t& words, TextWord& word)
{
    while (e) {
        if (IsCheckedElement(e->Format.Type)) {
            const char* text = TextOf(e);
            while (NextTextWord(text, from, word)) {
                ++words;
                if (IsMisspelled(word, e->Format.Type))
                    return e;
                if (scope == SpellCheckScope::Word)
                    return nullptr;
                // Going on from the word's end keeps the search from finding the same word again.
                from = word.To;
            }
        }
        // Also reached when the element is of an unchecked type, so a one-word check there ends
        // with nothing counted.
        if (scope == SpellCheckScope::Element || scope == SpellCheckScope::Word)
            return nullptr;
        e = e->Next;
        // The old index belonged to the element just left.
        from = 0;
        // Tested only after stepping on, so the heading that opens the scene is checked and the
        // next one ends the walk.
        if (e && scope == SpellCheckScope::Scene && IsSceneStart(e->Format.Type))
            return nullptr;
    }
    return nullptr;
}

} // namespace qm
