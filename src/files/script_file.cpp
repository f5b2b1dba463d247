// Writing the script in the file format and reading it back.
#include "files/script_file.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <vector>

#include "dialogs/memory_guard.h"
#include "files/script_settings.h"
#include "files/settings_file.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/ignored_words.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/title_page.h"
#include "model/trace_codes.h"
#include "names/character_names.h"
#include "pagination/break_undoing.h"
#include "pagination/element_linking.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination_wrap.h"
#include "platform/cp437.h"
#include "platform/heap.h"

namespace qm {

static constexpr std::string_view HeaderPrefix = "Quillmark script ";
static constexpr std::string_view TitlePageLine = "title-page";
static constexpr std::string_view ElementsLine = "elements";
// One line for each word the spelling check ignores in this script; a script without any has none.
static constexpr std::string_view IgnoredWordKey = "ignored-word";
static constexpr std::string_view EndLine = "end";

// The keyword of each element type in a record, by type code. The automatic Page Break (8)
// belongs to pagination and never appears in a file.
static constexpr std::string_view TypeKeywords[Type::Last + 1] = {
    "action",      "scene-heading",     "shot",       "character",          "dialogue",
    "parenthetical", "transition",      "title",      "",                   "locked-scene",
    "act-info",    "scene-info",        "forced-page-break", "new-act",     "prologue",
    "end-of-act",  "locked-scene2",     "locked-page-break", "locked-page-break2", "locked-scene-info"};

// ---- the script's own settings ----

// The line before the script's options, which are written as the settings file writes them.
static constexpr std::string_view OptionsLine = "options";

enum class ValueKind { Flag, Number, Letters };

struct SettingKey {
    std::string_view Key;
    ValueKind Kind;
    bool ScriptSettings::*Flag;
    uint8_t ScriptSettings::*Number;
};

static constexpr SettingKey SettingKeys[] = {
    {"revision-marking", ValueKind::Flag, &ScriptSettings::RevisionMarking, nullptr},
    {"scenes-locked", ValueKind::Flag, &ScriptSettings::ScenesLocked, nullptr},
    {"scenes-locked-twice", ValueKind::Flag, &ScriptSettings::ScenesLockedTwice, nullptr},
    {"pages-locked", ValueKind::Flag, &ScriptSettings::PagesLocked, nullptr},
    {"pages-locked-twice", ValueKind::Flag, &ScriptSettings::PagesLockedTwice, nullptr},
    {"act-number-base", ValueKind::Number, nullptr, &ScriptSettings::ActNumberBase},
    {"scene-number-base", ValueKind::Number, nullptr, &ScriptSettings::SceneNumberBase},
    {"page-number-base", ValueKind::Number, nullptr, &ScriptSettings::PageNumberBase},
    {"excluded-letters", ValueKind::Letters, nullptr, nullptr},
};

// Files written before the options had their own lines kept the page length and the formats
// among the settings, the formats as four numbers; they are read as the options they are now.
struct EarlierKey {
    std::string_view Key;
    std::string_view Option;
};
static constexpr EarlierKey EarlierKeys[] = {
    {"lines-per-page", "pagination.lines_per_page"},
    {"format-action", "formats.action"},
    {"format-scene-heading", "formats.scene_heading"},
    {"format-shot", "formats.shot"},
    {"format-character", "formats.character_name"},
    {"format-dialogue", "formats.dialogue"},
    {"format-dialogue-follow", "formats.dialogue_follow"},
    {"format-parenthetical", "formats.parenthetical"},
    {"format-transition", "formats.transition"},
};

// ---- texts ----

// Style switch bytes and their readable tags.
struct SwitchTag {
    unsigned char Byte;
    std::string_view Tag;
};
static constexpr SwitchTag SwitchTags[] = {{SwitchStyleBOn, "{b}"},  {SwitchStyleBOff, "{/b}"},
                                           {SwitchStyleUOn, "{u}"},  {SwitchStyleUOff, "{/u}"},
                                           {SwitchStyleYOn, "{y}"},  {SwitchStyleYOff, "{/y}"}};

static const char HexDigits[] = "0123456789ABCDEF";

// Appends a code page 437 text as UTF-8 with the escapes of the format: \\ and \{ for the two
// escape characters, {b} and the other tags for style switches, \xHH for bytes that would not
// survive an editor (controls and the no-break space), \s for a space that ends the text.
static void AppendEncodedText(std::string& out, std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        const SwitchTag* tag = nullptr;
        for (const SwitchTag& t : SwitchTags)
            if (t.Byte == c)
                tag = &t;
        if (tag)
            out += tag->Tag;
        else if (c == '\\' || c == '{')
            out.append(1, '\\').append(1, static_cast<char>(c));
        else if (c == ' ' && i + 1 == text.size())
            out += "\\s";
        else if (c < 0x20 || c == 0x7F || c == 0xFF)
            out.append("\\x").append(1, HexDigits[c >> 4]).append(1, HexDigits[c & 15]);
        else
            AppendUtf8(out, Cp437ToUnicode[c]);
    }
}

static int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

static std::string CodePointName(char32_t cp)
{
    std::string name = "U+";
    for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        name += HexDigits[(cp >> shift) & 15];
    return name;
}

// Decodes an encoded text into code page 437 bytes; false with the fault's text on a bad one.
static bool DecodeText(std::string_view in, std::string& out, std::string& what)
{
    out.clear();
    std::string s(in);
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '\\') {
            char e = i + 1 < s.size() ? s[i + 1] : '\0';
            if (e == '\\' || e == '{') {
                out += e;
                i += 2;
            } else if (e == 's') {
                out += ' ';
                i += 2;
            } else if (e == 'x' && i + 3 < s.size() && HexValue(s[i + 2]) >= 0 && HexValue(s[i + 3]) >= 0) {
                out += static_cast<char>(HexValue(s[i + 2]) * 16 + HexValue(s[i + 3]));
                i += 4;
            } else {
                what = e == '\0' ? "a text ends with an unfinished escape '\\'"
                                 : "unknown escape '\\" + std::string(1, e) + "'";
                return false;
            }
            continue;
        }
        if (c == '{') {
            const SwitchTag* tag = nullptr;
            for (const SwitchTag& t : SwitchTags)
                if (s.compare(i, t.Tag.size(), t.Tag) == 0)
                    tag = &t;
            if (!tag) {
                what = "unknown style tag at '" + s.substr(i, 5) + "' (a literal '{' is written '\\{')";
                return false;
            }
            out += static_cast<char>(tag->Byte);
            i += tag->Tag.size();
            continue;
        }
        char32_t cp = 0;
        if (DecodeUtf8(s, i, cp) == 0) {
            what = "the text is not valid UTF-8";
            return false;
        }
        int byte = UnicodeToCp437(cp);
        if (cp < 0x20 || byte < 0) {
            what = "the character " + CodePointName(cp) + " cannot be part of a script";
            return false;
        }
        out += static_cast<char>(byte);
    }
    // The heap takes a text that begins with a control character for a damaged one.
    if (!out.empty() && static_cast<unsigned char>(out[0]) < 0x20) {
        what = "a text begins with a control character";
        return false;
    }
    if (out.find('\0') != std::string::npos) {
        what = "a text holds the character \\x00";
        return false;
    }
    return true;
}

// ---- writing ----

// The mark written after the five numbers of a Character Name whose speech is the second of a
// dual-dialogue pair.
static constexpr std::string_view DualMark = "dual";

bool operator==(const ScriptRecord& a, const ScriptRecord& b)
{
    const ElementFormat &f = a.Format, &g = b.Format;
    return f.LeftMargin == g.LeftMargin && f.RightMargin == g.RightMargin && f.Spacing == g.Spacing &&
           f.StyleCode == g.StyleCode && f.Type == g.Type && a.NameSuffix == b.NameSuffix && a.DualDialogue == b.DualDialogue && a.Text == b.Text;
}

// The text the current element would have once committed, read from the edit buffer without
// committing it: trailing blanks gone, " " when empty, a page break " ", a name in capitals,
// the continuation parenthetical without the closer the edit buffer shows.
static std::string StoredEditLine(const Element& e)
{
    if (IsPageBreak(e.Format.Type))
        return " ";
    std::string text(EditLine, TrimmedLength(EditLine));
    if (text.empty())
        return " ";
    if (e.Format.Type == Type::CharacterName)
        for (char& c : text)
            c = UpperCaseOf(c);
    if (e.Format.Type == Type::Parenthetical && SuffixMark(e.NameSuffix) == 1 && !gSettings.ContinuedAfterName &&
        static_cast<unsigned char>(text.back()) == static_cast<unsigned char>(gSettings.ContdCloser))
        return std::string(gSettings.ContdText.View());
    return text;
}

std::string SavedText(const Element& e)
{
    if (!e.Text)
        return &e == CurrentElement ? StoredEditLine(e) : " ";
    return e.Text;
}

// An element of an unknown type is written as the Action the display shows it as.
static ScriptRecord RecordOf(const Element& e)
{
    if (e.Format.Type > Type::Last)
        return {gSettings.ActionFormat, PlainNameSuffix, false, SavedText(e), &e};
    bool dual = e.DualDialogue && e.Format.Type == Type::CharacterName;
    return {e.Format, e.NameSuffix, dual, SavedText(e), &e};
}

// The text of an element as it is written, for the pagination's decisions: the element being
// edited is read from the edit buffer.
static const char* WrittenText(const Element& e)
{
    static std::string edited;
    if (e.Text || &e != CurrentElement)
        return e.Text ? e.Text : " ";
    edited = StoredEditLine(e);
    return edited.c_str();
}

// The crash save may walk a list that the fault left damaged: only records and texts the heap
// handed out are read, and a list that runs in a circle ends after as many elements as the heap
// could ever hold.
static bool SoundElement(const Element* e) { return e && HeapOwns(e) && (!e->Text || HeapOwns(e->Text)); }

static bool SoundBreak(const Element* brk)
{
    const Element* next = brk->Next;
    return SoundElement(brk->Prev) && SoundElement(next) && (!next->Next || SoundElement(next->Next));
}

// Each automatic page break is taken out and what pagination did at it undone, exactly as
// taking the breaks out of the list does (the same decisions, from the pagination), while the
// list itself is only read, so this is safe in the middle of any editing state.
void CollectWritersRecords(const Element* first, const Element* stop, std::vector<ScriptRecord>& records,
                           WritersRecordsTrace* trace)
{
    size_t limit = HeapBudget() / sizeof(Element);
    size_t firstRecord = records.size();
    const Element* skipped = nullptr;  // a repeated name that pagination put in
    BreakUndo undo;                    // what the break just passed asks of the element after it
    size_t visited = 0;
    for (const Element* e = first; e != stop && SoundElement(e) && visited < limit; e = e->Next, ++visited) {
        bool starts = false;
        if (e == skipped) {
        } else if (e->Format.Type == Type::PageBreak) {
            undo = SoundBreak(e) ? UndoAtBreak(*e, WrittenText) : BreakUndo{};
            skipped = undo.DropName ? e->Next : nullptr;
        } else {
            ScriptRecord r = RecordOf(*e);
            if (HeadingSpacingRestored(*e)) {
                const ElementFormat& fresh =
                    r.Format.Type == Type::Shot ? gSettings.ShotFormat : gSettings.SceneHeadingFormat;
                SetSpacingTens(r.Format, SpacingTens(fresh));
            }
            if (undo.RestoreBlankLine)
                SetSpacingTens(r.Format, 1);
            bool previous = records.size() > firstRecord;
            uint8_t separator = previous ? JoinSeparator(records.back().Text.c_str(), undo) : 0;
            if (undo.JoinParts && previous &&
                JoinedPartsFit(uint16_t(records.back().Text.size()), separator, uint16_t(r.Text.size()))) {
                if (trace && e == CurrentElement)
                    trace->CursorOffset = static_cast<uint32_t>(records.back().Text.size() + separator);
                records.back().Text.append(separator, ' ').append(r.Text);
            } else {
                if (trace && e == CurrentElement)
                    trace->CursorOffset = 0;
                records.push_back(std::move(r));
                starts = true;
            }
            if (trace && e == CurrentElement)
                trace->CursorRecord = static_cast<uint32_t>(records.size() - 1);
            undo = BreakUndo{};
        }
        if (trace)
            trace->Starts.push_back(starts);
    }
}

// A script never ends with a page break.
bool DropsTrailingBreak(const std::vector<ScriptRecord>& records)
{
    return records.size() > 1 && IsPageBreak(records.back().Format.Type);
}

std::vector<ScriptRecord> WritersScript()
{
    std::vector<ScriptRecord> records;
    CollectWritersRecords(FirstElement, nullptr, records, nullptr);
    if (DropsTrailingBreak(records))
        records.pop_back();
    return records;
}

static void AppendNumber(std::string& out, unsigned n) { out += std::to_string(n); }

static void AppendSetting(std::string& out, const SettingKey& key, const ScriptSettings& s)
{
    out.append(key.Key).append(" =");
    size_t valueStart = out.size() + 1;
    out += ' ';
    switch (key.Kind) {
    case ValueKind::Flag:
        out += s.*key.Flag ? "on" : "off";
        break;
    case ValueKind::Number:
        AppendNumber(out, s.*key.Number);
        break;
    case ValueKind::Letters: {
        std::string letters;
        for (int c = 1; c < 256; ++c)
            if (s.ExcludedLetters[c])
                letters += static_cast<char>(c);
        AppendEncodedText(out, letters);
        break;
    }
    }
    if (out.size() == valueStart)
        out.pop_back();  // an empty value leaves no blank at the end of the line
    out += '\n';
}

static void AppendTitlePageLines(std::string& out, std::string_view key, const TitleLines& lines)
{
    for (const std::string& line : lines) {
        AppendEncodedText(out, key);
        out += " =";
        if (!line.empty())
            AppendEncodedText(out.append(" "), line);
        out += '\n';
    }
}

// A key is one word in the file: blanks in keys from other programs become '-'.
static std::string KeyWord(std::string key)
{
    for (char& c : key)
        if (c == ' ')
            c = '-';
    return key.empty() ? std::string("-") : key;
}

// The title page section, written only when the script has a title page.
static void AppendTitlePage(std::string& out, const TitlePage& page)
{
    if (page.Empty())
        return;
    out.append(TitlePageLine).append("\n");
    for (const TitlePageField& field : TitlePageFields)
        AppendTitlePageLines(out, field.Key, page.*field.Lines);
    for (const TitlePageEntry& entry : page.Other)
        AppendTitlePageLines(out, KeyWord(entry.Key), entry.Lines.empty() ? TitleLines{""} : entry.Lines);
}

// The script's options that differ from the writer's, in the settings file's own syntax, and the
// lines of options this program does not know.
static void AppendOptions(std::string& out, ScriptSettings& s)
{
    Settings writers = NewScriptSettings().Options;
    std::string lines;
    for (std::string_view name : ScriptOptionNames()) {
        std::string value = SettingValueText(name, s.Options);
        if (value != SettingValueText(name, writers))
            lines.append(name).append(" = ").append(value).append("\n");
    }
    for (const std::string& line : s.UnknownOptions)
        lines.append(line).append("\n");
    if (!lines.empty())
        out.append(OptionsLine).append("\n").append(lines);
}

std::string WriteScriptText()
{
    std::string out;
    out.append(HeaderPrefix);
    AppendNumber(out, ScriptFileVersion);
    out += '\n';
    ScriptSettings settings = CurrentScriptSettings();
    for (const SettingKey& key : SettingKeys)
        AppendSetting(out, key, settings);
    for (const std::string& word : settings.Ignored) {
        out.append(IgnoredWordKey).append(" = ");
        AppendEncodedText(out, word);
        out += '\n';
    }
    for (const std::string& line : settings.UnknownSettings)
        out.append(line).append("\n");
    AppendOptions(out, settings);
    AppendTitlePage(out, settings.Page);
    out.append(ElementsLine).append("\n");
    for (const ScriptRecord& r : WritersScript()) {
        out.append(TypeKeywords[r.Format.Type]);
        for (unsigned field : {unsigned(r.Format.LeftMargin), unsigned(r.Format.RightMargin),
                               unsigned(r.Format.Spacing), unsigned(r.Format.StyleCode), unsigned(r.NameSuffix)}) {
            out += ' ';
            AppendNumber(out, field);
        }
        if (r.DualDialogue)
            out.append(" ").append(DualMark);
        out += " | ";
        AppendEncodedText(out, r.Text);
        out += '\n';
    }
    out.append(EndLine).append("\n");
    return out;
}

// ---- reading ----

// The lines of a file, each without its line end ("\n" or "\r\n").
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        size_t end = text_.find('\n', pos_);
        bool ended = end != std::string_view::npos;
        if (!ended)
            end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos_ = ended ? end + 1 : end;
        ++number_;
        return true;
    }
    uint32_t Number() const { return number_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    uint32_t number_ = 0;
};

// Reads a decimal number from 0 to max at the start of s, consuming it.
static bool TakeNumber(std::string_view& s, unsigned max, unsigned& value)
{
    size_t n = 0;
    value = 0;
    while (n < s.size() && n < 4 && s[n] >= '0' && s[n] <= '9')
        value = value * 10 + unsigned(s[n++] - '0');
    // A number ends at a blank or at the end: "0x0a" or "18x" is no number, not a short one.
    if (n == 0 || n == 4 || value > max || (n < s.size() && s[n] != ' '))
        return false;
    s.remove_prefix(n);
    return true;
}

// The element records read so far, linked but not yet part of the script.
struct StagedScript {
    Element* First = nullptr;
    Element* Last = nullptr;
    uint32_t Count = 0;
    uint32_t Lines = 0;  // the lines the elements take on the page, counted generously

    void Release()
    {
        while (First) {
            Element* next = First->Next;
            TraceCode = Trace::ScriptLoader;
            DisposeStr(First->Text);
            FreeElement(First);
            First = next;
        }
        Last = nullptr;
        Count = 0;
    }
};

// Memory kept free beyond what a record needs, so that loading never drives the heap into its
// failure hook.
static constexpr uint32_t LoadReserve = 64 * 1024;

static bool AddStagedElement(StagedScript& staged, const ElementFormat& format, uint8_t suffix, bool dual,
                             const std::string& text, std::string& what)
{
    if (MaxAvail() < sizeof(Element) + text.size() + 8 + LoadReserve) {
        what = "there is not enough memory to hold the script";
        return false;
    }
    Element* e = AllocElement();
    char* copy = e ? AllocStr(text.c_str()) : nullptr;
    if (!copy) {
        if (e)
            FreeElement(e);
        what = "there is not enough memory to hold the script";
        return false;
    }
    e->Format = format;
    e->NameSuffix = suffix;
    e->DualDialogue = dual;
    e->LineCount = 1;
    e->Text = copy;
    uint32_t width = format.RightMargin - format.LeftMargin + 1u;
    staged.Lines += SpacingTens(format) + (text.size() / width + 1u) * std::max<uint32_t>(SpacingUnits(format), 1);
    e->Prev = staged.Last;
    if (staged.Last)
        staged.Last->Next = e;
    else
        staged.First = e;
    staged.Last = e;
    ++staged.Count;
    return true;
}

// Whether the heap holds what the staged script needs once it is the open script: a layout group
// for each element, the page breaks, repeated names and split speeches of its pages (counted as
// if every page were half full), and the free memory the editor needs to work on it. Checked
// before the open script is let go, so that a script too big is refused with the open one kept.
static bool RoomForScript(const StagedScript& staged, std::string& what)
{
    constexpr uint32_t GroupBlock = (sizeof(LayoutGroup) + 7u) & ~7u;
    constexpr uint32_t PageBlocks = 3 * (((sizeof(Element) + 7u) & ~7u) + 16u);
    uint32_t pages = staged.Lines / std::max<uint32_t>(gSettings.LinesPerPage / 2u, 1) + 1;
    uint64_t need = uint64_t(staged.Count) * GroupBlock + uint64_t(pages) * PageBlocks + MemoryNeeded;
    if (MemAvail() >= need)
        return true;
    what = "there is not enough memory to hold the script: it needs about " +
           std::to_string((need - MemAvail()) / 1024 + 1) + " KB more than the " + std::to_string(MemAvail() / 1024) +
           " KB free (the setting memory.heap_budget gives the editor more)";
    return false;
}

static bool ParseRecord(std::string_view line, StagedScript& staged, std::string& what)
{
    size_t space = line.find(' ');
    std::string_view keyword = line.substr(0, space);
    int type = -1;
    for (int t = 0; t <= Type::Last; ++t)
        if (!TypeKeywords[t].empty() && TypeKeywords[t] == keyword)
            type = t;
    if (type < 0) {
        what = "unknown element type '" + std::string(keyword) + "'";
        return false;
    }
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
    static constexpr struct {
        std::string_view Name;
        unsigned Max;
    } Fields[] = {{"left margin", 255}, {"right margin", 255}, {"spacing", 99}, {"style code", 15}, {"name suffix", 20}};
    unsigned values[5];
    for (int f = 0; f < 5; ++f) {
        if (rest.empty() || rest[0] != ' ') {
            what = "the " + std::string(Fields[f].Name) + " is missing";
            return false;
        }
        rest.remove_prefix(1);
        if (!TakeNumber(rest, Fields[f].Max, values[f])) {
            what = "the " + std::string(Fields[f].Name) + " must be a number from 0 to " + std::to_string(Fields[f].Max);
            return false;
        }
    }
    // The layout moves a centred line too long for its place as far left as column 0.
    if (values[0] > values[1] || values[1] > 80) {
        what = "the margins " + std::to_string(values[0]) + " and " + std::to_string(values[1]) +
               " do not fit the page (left <= right <= 80)";
        return false;
    }
    bool dual = false;
    if (rest.substr(0, DualMark.size() + 1) == " " + std::string(DualMark)) {
        if (type != Type::CharacterName) {
            what = "only a character name can carry the mark 'dual'";
            return false;
        }
        dual = true;
        rest.remove_prefix(DualMark.size() + 1);
    }
    if (rest.substr(0, 3) != " | ") {
        what = "the text must follow the five numbers (and a mark 'dual') after ' | '";
        return false;
    }
    std::string text;
    if (!DecodeText(rest.substr(3), text, what))
        return false;
    if (text.empty()) {
        what = "the element has no text (an empty element is written '\\s')";
        return false;
    }
    // The edit buffer's size bounds a text; rejoined halves may pass the typing limit a little.
    if (text.size() > EditLineSize - 1u) {
        what = "the text is longer than " + std::to_string(EditLineSize - 1) + " characters";
        return false;
    }
    ElementType t = static_cast<ElementType>(type);
    if (IsPageBreak(t) && text != " ") {
        what = "a page break's text is '\\s' (one blank) and nothing else";
        return false;
    }
    // A name is held in capitals and without leading blanks, as the editor keeps one.
    if (t == Type::CharacterName) {
        for (char& c : text)
            c = UpperCaseOf(c);
        text.erase(0, std::min(text.find_first_not_of(' '), text.size() - 1));
    }
    ElementFormat format = {uint8_t(values[0]), uint8_t(values[1]), uint8_t(values[2]), uint8_t(values[3]), t};
    return AddStagedElement(staged, format, uint8_t(values[4]), dual, text, what);
}

// An ignored word: one word, without blanks or markers.
static bool ParseIgnoredWord(std::string_view value, std::vector<std::string>& ignored, std::string& what)
{
    std::string word;
    if (!DecodeText(value, word, what))
        return false;
    bool sound = !word.empty() && word.size() <= 100;
    for (char c : word)
        sound = sound && c != ' ' && !IsMarkerByte(c);
    if (!sound) {
        what = "'" + std::string(IgnoredWordKey) + "' must be one word";
        return false;
    }
    ignored.push_back(std::move(word));
    return true;
}

// A title page line "KEY = TEXT" (or "KEY =" for an empty line): a line of the field the key
// names, or of an entry kept for other programs; lines of one key in a row are one entry.
static bool ParseTitlePageEntry(std::string_view line, TitlePage& page, std::string& what)
{
    size_t space = line.find(' ');
    std::string_view key = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
    if (key.empty() || rest.substr(0, 2) != " =" || (rest.size() > 2 && rest[2] != ' ')) {
        what = "expected 'key = text' on the title page, or the line 'elements'";
        return false;
    }
    std::string text;
    if (!DecodeText(rest.substr(rest.size() > 2 ? 3 : 2), text, what))
        return false;
    if (text.size() > EditLineSize - 1u) {
        what = "a title page line is longer than " + std::to_string(EditLineSize - 1) + " characters";
        return false;
    }
    if (const TitlePageField* field = FindTitlePageField(key)) {
        (page.*field->Lines).push_back(std::move(text));
        return true;
    }
    std::string otherKey;
    if (!DecodeText(key, otherKey, what))
        return false;
    if (page.Other.empty() || page.Other.back().Key != otherKey)
        page.Other.push_back({otherKey, {}});
    page.Other.back().Lines.push_back(std::move(text));
    return true;
}

// What the settings and options of a file have given so far: each may be given once.
struct SettingsGiven {
    std::bitset<std::size(SettingKeys)> Keys;
    std::vector<std::string_view> Options;
};

// An option given as the settings file writes it, into the script's options; "" when it was
// used, else why not (the value the script would otherwise have stands).
static std::string StoreOption(std::string_view name, std::string_view value, ScriptSettings& s, SettingsGiven& given)
{
    const auto& names = ScriptOptionNames();
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end())
        return "unknown script option '" + std::string(name) + "'";
    if (std::find(given.Options.begin(), given.Options.end(), name) != given.Options.end())
        return "the option '" + std::string(name) + "' is given twice; the first stands";
    std::string must = StoreSettingText(name, value, s.Options);
    if (!must.empty())
        return "'" + std::string(name) + "' must be " + must + "; the writer's setting stands";
    given.Options.push_back(*known);
    return "";
}

// An earlier file's page length (one number) or format (four numbers with blanks between them),
// as the option it is now.
static std::string StoreEarlierKey(const EarlierKey& key, std::string_view value, ScriptSettings& s, SettingsGiven& given)
{
    const bool format = key.Option.substr(0, 8) == "formats.";
    std::string written = format ? "[" : "";
    bool sound = true;
    for (int i = 0; i < (format ? 4 : 1) && sound; ++i) {
        unsigned n = 0;
        if (i > 0) {
            sound = !value.empty() && value[0] == ' ';
            value.remove_prefix(sound ? 1 : 0);
        }
        sound = sound && TakeNumber(value, 255, n);
        written += (i ? ", " : "") + std::to_string(n);
    }
    written += format ? "]" : "";
    if (sound && value.empty() && StoreOption(key.Option, written, s, given).empty())
        return "";
    return "'" + std::string(key.Key) + "' must be " +
           (format ? "four numbers: the left and right margins (1 <= left <= right <= 80), the spacing 0 to 99 and "
                     "the style code 0 to 15"
                   : "a number from 12 to 255") +
           "; the writer's setting stands";
}

// A line of the script's settings; "" when it was used, else why not. A line this program does
// not know is kept, to be written back.
static std::string ReadSettingLine(std::string_view line, ScriptSettings& s, SettingsGiven& given)
{
    size_t eq = line.find(" =");
    std::string_view key = line.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 2);
    if (!value.empty() && value[0] == ' ')
        value.remove_prefix(1);
    std::string what;
    // Files written before the title page had its own section kept the title here, and wrote
    // "title =" for a script without one.
    if (key == "title" && eq != std::string_view::npos)
        return line == "title =" || ParseTitlePageEntry(line, s.Page, what) ? "" : what;
    if (key == IgnoredWordKey && eq != std::string_view::npos)
        return ParseIgnoredWord(value, s.Ignored, what) ? "" : what;
    for (const EarlierKey& k : EarlierKeys)
        if (k.Key == key && eq != std::string_view::npos)
            return StoreEarlierKey(k, value, s, given);
    const SettingKey* found = nullptr;
    for (const SettingKey& k : SettingKeys)
        if (k.Key == key)
            found = &k;
    if (!found || eq == std::string_view::npos) {
        s.UnknownSettings.emplace_back(line);
        return (eq == std::string_view::npos ? "'" + std::string(line) + "' is no 'setting = value'"
                                             : "unknown script setting '" + std::string(key) + "'") +
               "; the line is kept as it is";
    }
    size_t index = static_cast<size_t>(found - SettingKeys);
    if (given.Keys[index])
        return "the setting '" + std::string(key) + "' is given twice; the first stands";
    switch (found->Kind) {
    case ValueKind::Flag:
        if (value != "on" && value != "off")
            return "'" + std::string(key) + "' must be on or off; it is " + (s.*found->Flag ? "on" : "off") +
                   ", as for a new script";
        s.*found->Flag = value == "on";
        break;
    case ValueKind::Number: {
        unsigned n = 0;
        if (!TakeNumber(value, 255, n) || !value.empty())
            return "'" + std::string(key) + "' must be a number from 0 to 255; it is " +
                   std::to_string(s.*found->Number) + ", as for a new script";
        s.*found->Number = static_cast<uint8_t>(n);
        break;
    }
    case ValueKind::Letters: {
        std::string text;
        if (!DecodeText(value, text, what))
            return "'" + std::string(key) + "': " + what + "; no letters are excluded";
        s.ExcludedLetters.reset();
        for (char c : text)
            s.ExcludedLetters.set(static_cast<unsigned char>(c));
        break;
    }
    }
    given.Keys[index] = true;
    return "";
}

// A line of the options: "section.key = value", as the settings file writes the setting.
static std::string ReadOptionLine(std::string_view line, ScriptSettings& s, SettingsGiven& given)
{
    size_t eq = line.find(" = ");
    std::string_view name = line.substr(0, eq);
    const auto& names = ScriptOptionNames();
    if (eq == std::string_view::npos || std::find(names.begin(), names.end(), name) == names.end()) {
        s.UnknownOptions.emplace_back(line);
        std::string why = eq == std::string_view::npos ? "'" + std::string(line) + "' is no 'option = value'"
                          : SettingExists(name)
                              ? "'" + std::string(name) + "' is the writer's setting, not one a script keeps"
                              : "unknown script option '" + std::string(name) + "'";
        return why + "; the line is kept as it is";
    }
    return StoreOption(name, line.substr(eq + 3), s, given);
}

static bool ParseHeader(std::string_view line, std::string& what)
{
    if (line.substr(0, HeaderPrefix.size()) != HeaderPrefix) {
        what = "this is not a Quillmark script (its first line is not '" + std::string(HeaderPrefix) + "1')";
        return false;
    }
    std::string_view version = line.substr(HeaderPrefix.size());
    unsigned n = 0;
    if (!TakeNumber(version, 999, n) || !version.empty()) {
        what = "the version in the first line is not a number";
        return false;
    }
    if (n != unsigned(ScriptFileVersion)) {
        what = "version " + std::to_string(n) + " of the script format is not known to this program (it reads version " +
               std::to_string(ScriptFileVersion) + ")";
        return false;
    }
    return true;
}

void ForgetElementReferences()
{
    for (Element** ref : ElementReferences)
        *ref = nullptr;
    BlockActive = false;
    PriorTextElement = nullptr;
    // A suspended operation (the spelling check) and the spell-check display belonged to the
    // script that goes.
    ResumeMode = '*';
    SpellCheckMode = false;
}

// Puts the staged elements in the place of the open script, the first element current.
static void InstallScript(StagedScript& staged)
{
    ForgetElementReferences();
    NewScriptList();
    FreeElement(FirstElement);
    FirstElement = CurrentElement = staged.First;
    LastElement = staged.Last;
    staged.First = staged.Last = nullptr;
    // Every element gets its real line count now, so the first pagination places the breaks
    // where they belong and not where one line an element would put them.
    for (Element* e = FirstElement; e; e = e->Next) {
        e->Group = FirstGroup;
        WrapForPagination(*e);
        SetLineCount(*e);
    }
    TraceCode = Trace::ScriptLoader;
    LoadEditLine();
    CursorPos = 0;
    CursorLine = 1;
    LineStarts[1] = 0;
    LineStarts[2] = static_cast<uint16_t>(LengthOfText(EditLine) + 1);
    TextLength = TrimmedLength(EditLine);
    PlainText = PlainTextOf();
    PagesStale = GroupsStale = StructureChanged = ScreenStale = 1;
    RebuildGroups();
    RebuildNameList();
}

bool ReadScriptText(std::string_view text, ScriptFault& fault, std::vector<ScriptFault>* unused)
{
    LineReader lines(text);
    std::string_view line;
    // A file that ends too early is at fault on the line after its last.
    auto refuseAtEnd = [&](std::string what) {
        fault.Line = lines.Number() + 1;
        fault.What = std::move(what);
        return false;
    };
    auto refuse = [&](std::string what) {
        fault.Line = lines.Number();
        fault.What = std::move(what);
        return false;
    };
    if (!lines.Next(line))
        return refuseAtEnd("the file is empty");
    if (!ParseHeader(line, fault.What))
        return refuse(fault.What);

    // A setting the file leaves out, or gives in a form this program cannot use, takes the value
    // a new script starts with; what could not be used is told, and the rest of the file is read.
    ScriptSettings settings = NewScriptSettings();
    std::vector<ScriptFault> problems;
    enum { InSettings, InOptions, OnTitlePage } part = InSettings;
    SettingsGiven given;
    for (;;) {
        if (!lines.Next(line))
            return refuseAtEnd("the file ends before its elements (it is truncated)");
        if (line == ElementsLine)
            break;
        if (line == OptionsLine && part == InSettings) {
            part = InOptions;
            continue;
        }
        if (line == TitlePageLine && part != OnTitlePage) {
            part = OnTitlePage;
            continue;
        }
        if (part == OnTitlePage) {
            if (!ParseTitlePageEntry(line, settings.Page, fault.What))
                return refuse(fault.What);
            continue;
        }
        std::string problem = part == InOptions ? ReadOptionLine(line, settings, given)
                                                : ReadSettingLine(line, settings, given);
        if (!problem.empty())
            problems.push_back({lines.Number(), std::move(problem)});
    }

    StagedScript staged;
    bool ended = false;
    while (lines.Next(line)) {
        if (line == EndLine) {
            ended = true;
            break;
        }
        if (!ParseRecord(line, staged, fault.What)) {
            staged.Release();
            return refuse(fault.What);
        }
    }
    if (!ended) {
        staged.Release();
        return refuseAtEnd("the file ends before its last line 'end' (it is truncated)");
    }
    if (lines.Next(line)) {
        staged.Release();
        return refuse("there is text after the line 'end'");
    }
    if (staged.Count == 0)
        return refuse("the script has no elements");
    if (!RoomForScript(staged, fault.What)) {
        staged.Release();
        fault.Line = 0;
        return false;
    }
    InstallScript(staged);
    ApplyScriptSettings(settings);
    if (unused)
        *unused = std::move(problems);
    return true;
}

bool InstallScriptRecords(const std::vector<ScriptRecord>& records, std::string& what)
{
    StagedScript staged;
    for (const ScriptRecord& r : records) {
        if (!AddStagedElement(staged, r.Format, r.NameSuffix, r.DualDialogue, r.Text, what)) {
            staged.Release();
            return false;
        }
    }
    if (staged.Count == 0) {
        what = "the script has no elements";
        return false;
    }
    if (!RoomForScript(staged, what)) {
        staged.Release();
        return false;
    }
    InstallScript(staged);
    return true;
}

void ResetScriptFileState() { ResetScriptSettingsState(); }

} // namespace qm
