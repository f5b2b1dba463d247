// The judgement of one word: the screenplay's words, locations, the writer's lists, the dictionary.
#include "spelling/misspelled_words.h"

#include "model/ignored_words.h"
#include "model/text_format.h"
#include "spelling/dictionary.h"
#include "spelling/screenplay_words.h"
#include "spelling/writers_words.h"

namespace qm {

bool IsCheckedElement(ElementType type) { return !IsPageBreak(type) && type != Type::CharacterName; }

static bool IsHeading(ElementType t)
{
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2 || t == Type::Shot;
}

static bool InCapitals(const std::string& word)
{
    // Only a letter with a different capital form fails: "INT" passes, "Int" stops at the n.
    // Characters that are not word letters are ignored.
    for (char c : word)
        if (IsWordLetter(c) && UpperChar(c) != c)
            return false;
    return true;
}

bool IsOwnWord(const TextWord& word, ElementType type)
{
    // Capitals excuse a word in headings alone; the three word lists hold for every element type.
    return (IsHeading(type) && InCapitals(word.Text)) || IsScreenplayWord(word.Text) || IsIgnoredWord(word.Text) ||
           IsWritersWord(word.Text);
}

bool IsMisspelled(const TextWord& word, ElementType type)
{
    // Own words are settled first, so the dictionary is neither asked about them nor stores
    // answers for them.
    return !IsOwnWord(word, type) && !DictionaryKnows(word.Text);
}

} // namespace qm
