// The character-name lists: one list per initial letter, fed by every committed Character Name
// and rebuilt from the script and the standing names; laid out in the message lines on request.
#include "names/character_names.h"

#include <cstring>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/layout_groups.h"
#include "platform/heap.h"

namespace qm {

CharacterNamesState gCharacterNames;

// The message lines end with an empty line, so they hold one name fewer than their count.
static constexpr int MaxListedNames = MessageLineCount - 1;

static NameNode* AllocNode()
{
    auto* node = static_cast<NameNode*>(HeapAlloc(sizeof(NameNode)));
    if (node)
        std::memset(node, 0, sizeof(NameNode));
    return node;
}

static void FreeNode(NameNode* node) { HeapFree(node, sizeof(NameNode)); }

// The first node of every letter lives as long as the program.
static void EnsureNameHeads()
{
    for (auto& head : NameHeads)
        if (!head)
            head = AllocNode();
}

// 0..25 for a name's initial ('A'..'Z' after folding the accented capitals), else -1.
static int LetterIndex(char initial)
{
    char c = FoldAccentedCapital(initial);
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// A name as the list compares it: without markers other than '~' and trailing blanks, in
// capitals, cut to 80 characters (the key CommitEditLine passes).
static PString<80> NameKeyOf(const char* text)
{
    return PString<80>(PlainTextOf(text));
}

using NameMatch = bool (*)(const char* nodeText, const void* name);

// Files a copy of `text` in the list of `letter` unless `matches` finds it there already.
static void FileName(int letter, const char* text, NameMatch matches, const void* name)
{
    NameNode* node = NameHeads[letter];
    if (!node->Text) {
        node->Text = AllocStr(text);
        return;
    }
    while (node->Next && !matches(node->Text, name))
        node = node->Next;
    if (matches(node->Text, name) || (node->Next && matches(node->Next->Text, name)))
        return;
    NameNode* added = AllocNode();
    if (!added)
        return;
    added->Text = AllocStr(text);
    node->Next = added;
}

static bool MatchesKey(const char* nodeText, const void* key)
{
    return nodeText && NameKeyOf(nodeText) == *static_cast<const PString<80>*>(key);
}

static bool MatchesExactly(const char* nodeText, const void* name)
{
    return nodeText && TextCompare(nodeText, static_cast<const char*>(name)) == 0;
}

static bool MatchesIgnoringCase(const char* nodeText, const void* name)
{
    return nodeText && TextCompareShort(nodeText, *static_cast<const PString<20>*>(name), false) == 0;
}

void AddCharacterName(char letter, const PString<80>& key)
{
    EnsureNameHeads();
    int index = LetterIndex(letter);
    if (index < 0)
        return;
    FileName(index, EditLine, MatchesKey, &key);
    if (ScreenOutput)
        SortNames();
}

// Empties every list down to its first node, which loses its text.
static void EmptyNameLists()
{
    // The suggested name may point at a node about to be freed.
    SuggestedName = nullptr;
    for (NameNode* head : NameHeads) {
        TraceCode = Trace::EmptyNameListHead;
        DisposeStr(head->Text);
        while (head->Next) {
            NameNode* before = head;
            while (before->Next->Next)
                before = before->Next;
            TraceCode = Trace::EmptyNameListNode;
            DisposeStr(before->Next->Text);
            FreeNode(before->Next);
            before->Next = nullptr;
        }
    }
}

// The Character Name a group opens with, or the one right after the heading that opens it.
static const Element* NameOfGroup(const LayoutGroup& g)
{
    const Element* e = g.FirstElement;
    if (e && IsSceneLike(e->Format.Type))
        e = e->Next;
    return e && e->Format.Type == Type::CharacterName && e->Text ? e : nullptr;
}

static void FileScriptNames()
{
    for (LayoutGroup* g = FirstGroup; g && g->FirstElement; g = g->Next) {
        const Element* e = NameOfGroup(*g);
        if (!e)
            continue;
        char* copy = AllocStr(e->Text);
        if (!copy)
            continue;
        int index = LetterIndex(copy[0]);
        if (index >= 0)
            FileName(index, copy, MatchesExactly, copy);
        TraceCode = Trace::FileScriptName;
        DisposeStr(copy);
    }
}

static void FileStandingNames()
{
    for (const PString<20>& name : gSettings.StandingNames) {
        if (name.Empty())
            break;
        // Filed by the capital of its first letter, so a name typed in small letters is still found.
        int index = LetterIndex(UpperChar(name[0]));
        if (index < 0)
            continue;
        char text[21];
        TextFromShort(text, name);
        FileName(index, text, MatchesIgnoringCase, &name);
    }
}

void RebuildNameList()
{
    EnsureNameHeads();
    EmptyNameLists();
    FileScriptNames();
    FileStandingNames();
    SortNames();
}

void SortNames()
{
    for (NameNode* head : NameHeads) {
        if (!head || !head->Text)
            continue;
        // Only the text references move; the nodes stay where they are.
        for (NameNode* i = head; i; i = i->Next)
            for (NameNode* j = i->Next; j; j = j->Next)
                if (i->Text && j->Text && StringAfter(ShortFromText(i->Text).View(), ShortFromText(j->Text).View())) {
                    char* swap = i->Text;
                    i->Text = j->Text;
                    j->Text = swap;
                }
    }
}

bool ListNames(bool warnIfEmpty)
{
    RebuildNameList();
    for (int line = 1; line <= MessageLineCount; ++line)
        MessageLines[line].Clear();
    int n = 1;
    for (NameNode* head : NameHeads)
        for (NameNode* node = head; node && node->Text && n <= MaxListedNames; node = node->Next)
            if (node->Text[0])
                MessageLines[n++] = ShortFromText(node->Text);
    MessageLines[n].Clear();
    if (!MessageLines[1].Empty())
        return true;
    SetMessage({"There are NO Existing", "Character Names!"});
    if (warnIfEmpty) {
        ErrorBeep();
        ShowMessage(MessageKind::Alert, "");
    }
    return false;
}

void ResetCharacterNames()
{
    // The heap has just been made new, so the old nodes are gone with it.
    gCharacterNames = {};
    EnsureNameHeads();
}

} // namespace qm
