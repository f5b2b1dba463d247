// The screenplay's own vocabulary, gathered from the settings and the name lists.
#include "spelling/screenplay_words.h"

#include <unordered_set>

#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "names/character_names.h"
#include "pagination/layout_groups.h"
#include "spelling/text_words.h"

namespace qm {

namespace {

std::unordered_set<std::string> Words;  // in capitals

std::string Capitals(const std::string& word)
{
    std::string key = word;
    for (char& c : key)
        c = UpperChar(c);
    return key;
}

void AddWordsOf(const char* text)
{
    TextWord w;
    uint16_t from = 0;
    while (NextTextWord(text, from, w)) {
        Words.insert(Capitals(w.Text));
        from = w.To;
    }
}

template <int N>
void AddWordsOf(const PString<N>& text)
{
    char buffer[N + 1];
    AddWordsOf(text.CopyTo(buffer));
}

template <int N, int M>
void AddWordsOfAll(const PString<N> (&texts)[M])
{
    for (const PString<N>& t : texts)
        AddWordsOf(t);
}

} // namespace

bool GatherScreenplayWords()
{
    std::unordered_set<std::string> before;
    before.swap(Words);
    UpdateGroups();
    RebuildNameList();
    for (NameNode* head : NameHeads)
        for (NameNode* n = head; n; n = n->Next)
            if (n->Text)
                AddWordsOf(n->Text);
    // The name being typed is not in the lists until it is committed.
    if (CurrentElement->Format.Type == Type::CharacterName)
        AddWordsOf(EditLine);
    const Settings& s = gSettings;
    AddWordsOfAll(s.StandingNames);
    AddWordsOfAll(s.SceneOpeners);
    AddWordsOfAll(s.TimesOfDay);
    AddWordsOfAll(s.TransitionWords);
    AddWordsOfAll(s.TransitionChoices);
    AddWordsOfAll(s.ShotOpeners);
    AddWordsOfAll(s.ActKeywords);
    AddWordsOfAll(s.NameExtensions);
    AddWordsOf(s.PrologueWord);
    AddWordsOf(s.EndOfActWord);
    AddWordsOf(s.ContdText);
    AddWordsOf(s.MoreText);
    AddWordsOf(s.EmptySceneText);
    // What the editor itself puts in: the opening and closing words and the page-end marker.
    for (const char* own : {"FADE IN:", "FADE OUT.", "MORE", "CONT'D"})
        AddWordsOf(own);
    return Words != before;
}

bool IsScreenplayWord(const std::string& word) { return Words.count(Capitals(word)) != 0; }

void ResetScreenplayWords() { Words.clear(); }

} // namespace qm
