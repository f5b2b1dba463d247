// The settings file: one table of every setting that can be written in it, which both the
// reader and the writer of the default file use, so the two cannot drift apart.
#include "files/settings_file.h"

#include <toml++/toml.h>

#include "dialogs/dialogs.h"
#include "files/document.h"
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "model/page_rules.h"
#include "model/settings.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/runtime.h"

namespace qm {

namespace {

// The kind decides how a setting's memory is read, written and described. AppendValue, AllowedText
// and StoreValue each switch over it, so a new kind needs a case in all three; without one,
// StoreValue would fall through to its empty result, which means success, and store nothing.
enum class Kind { Flag, Number, Char, Text, TextList, Format, Colours };

// Where a setting lives in the record and what it may hold.
struct SettingRef {
    // K must agree with the real type behind Where, since the switches cast Where by K alone and
    // nothing checks the cast.
    Kind K;
    // Points into the Settings record that was given to the entry's Ref, so a reference is good
    // only as long as that record lives and is not moved.
    void* Where;
    int64_t Max = 0;  // numbers: the largest value; texts: the most characters
    int Count = 1;    // text lists: the number of texts
    // A PString's type includes its capacity, so stepping through an array of them needs the real
    // type. These functions carry that type behind a plain pointer; they stay null for kinds whose
    // values are reached by a direct cast.
    void (*SetText)(void*, int, std::string_view) = nullptr;
    std::string_view (*GetText)(const void*, int) = nullptr;
    // Numbers go through a setter instead of a plain store, which lets one setting do more than
    // fill its field: page_rules uses this to set a whole profile.
    void (*SetNumber)(void*, int64_t) = nullptr;
    int64_t (*GetNumber)(const void*) = nullptr;
    int64_t Min = 0;  // numbers: the smallest value
};

// p is the first text of an array, or the only one, in which case i is 0. N has to be the field's
// own capacity, or the index would land between two texts.
template <int N>
void SetTextAt(void* p, int i, std::string_view v) { static_cast<PString<N>*>(p)[i].Assign(v); }
template <int N>
std::string_view GetTextAt(const void* p, int i) { return static_cast<const PString<N>*>(p)[i].View(); }
// Narrows without a check. StoreValue has compared the number with Min and Max before it gets
// here, so the limits given in the table must fit the field's type.
template <typename T>
void SetNumberOf(void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); }
template <typename T>
int64_t GetNumberOf(const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); }

SettingRef FlagRef(bool& b) { return {Kind::Flag, &b}; }
SettingRef CharRef(char& c) { return {Kind::Char, &c}; }
SettingRef FormatRef(ElementFormat& f) { return {Kind::Format, &f}; }
SettingRef ColoursRef(ColourScheme& c) { return {Kind::Colours, &c}; }

// The fields of a colour scheme in their order in the record; backgrounds end in "_bg".
constexpr std::string_view ColourFields[] = {"text_fg",     "text_bg",      "style_b_fg",   "style_u_fg",  "style_y_fg",
                                             "style_bu_fg", "style_5_fg",   "style_by_fg",  "style_buy_fg", "frame_fg",
                                             "frame_bg",    "selected_fg",  "selected_bg",  "title_fg",    "value_fg",
                                             "disabled_fg", "item_fg",      "item_bg",      "hot_key_fg"};
// Colours are found by position, so a colour added to the record without a name here stops the
// build. Only the count is checked: two names in the wrong order would still compile and swap
// their colours.
static_assert(sizeof(ColourFields) / sizeof(ColourFields[0]) == sizeof(ColourScheme));

// Treats the scheme as a row of bytes with the index into ColourFields as the offset: "text_bg"
// has index 1 and so is the second byte.
uint8_t* ColourAt(void* scheme, size_t i) { return reinterpret_cast<uint8_t*>(scheme) + i; }
// The ending alone decides the limit: "frame_bg" allows up to 7, "hot_key_fg" up to 15. A field
// name needs at least three characters, because substr throws when its start lies outside the
// text.
int64_t ColourMax(std::string_view field) { return field.substr(field.size() - 3) == "_bg" ? 7 : 15; }
template <typename T>
SettingRef NumberRef(T& n, int64_t min, int64_t max)
{
    // The values go by position in SettingRef, where Min stands last; the two nulls are the text
    // functions, which a number does not have.
    return {Kind::Number, &n, max, 1, nullptr, nullptr, SetNumberOf<T>, GetNumberOf<T>, min};
}
// The capacity N becomes Max as well, so StoreValue refuses a text that is too long with a message
// before Assign ever sees it.
template <int N>
SettingRef TextRef(PString<N>& s) { return {Kind::Text, &s, N, 1, SetTextAt<N>, GetTextAt<N>}; }
// Both the capacity and the number of texts are deduced from the field, so resizing the array in
// Settings changes the limits of the file and its messages with it.
template <int N, int M>
SettingRef TextListRef(PString<N> (&a)[M]) { return {Kind::TextList, a, N, M, SetTextAt<N>, GetTextAt<N>}; }

// The smallest page that still holds a heading, a few lines of a speech and the page number;
// and a heap from a short script's needs up to what a 32-bit budget can hold.
constexpr int64_t MinLinesPerPage = 12;
// The heap may be set from 1048576 bytes (1 MB) to 1073741824 bytes (1 GB). The upper value also
// limits undo_memory.
constexpr int64_t MinHeapBudget = 1 << 20;
constexpr int64_t MaxHeapBudget = 1 << 30;
constexpr int64_t MinUndoMemory = 64 * 1024;

// The page rules: choosing a profile sets the values it governs in the record that holds it.
void SetPageRules(void* p, int64_t v)
{
    // A setter receives only the address of its field, so the record around it is found by
    // stepping back the field's offset. This holds only when p is the PageRules member of a real
    // Settings, which is why no entry but the one made by PageRulesRef may use this setter.
    auto* s = reinterpret_cast<Settings*>(static_cast<char*>(p) - offsetof(Settings, PageRules));
    UsePageRules(*s, static_cast<uint8_t>(v));
}
SettingRef PageRulesRef(Settings& s)
{
    // Reading takes the single byte as for other small numbers; only storing differs, since it
    // goes through SetPageRules and changes other fields of the same record too.
    return {Kind::Number, &s.PageRules, PageRules::Classic, 1, nullptr, nullptr, SetPageRules, GetNumberOf<uint8_t>, 0};
}

// An entry holds a function that makes the reference, not the reference itself, so one table
// serves any record: the settings in force, a half-loaded copy or a fresh set of defaults.
struct SettingEntry {
    std::string_view Section;
    std::string_view Key;
    std::string_view Comment;
    SettingRef (*Ref)(Settings&);
};

// Every setting of the file, grouped by section, in the order the default file shows them.
#define QM_TEXT(section, key, field, comment) {section, key, comment, [](Settings& s) { return TextRef(s.field); }}
// These lambdas capture nothing, which is what lets them turn into the plain function pointer of
// SettingEntry.
#define QM_LIST(section, key, field, comment) {section, key, comment, [](Settings& s) { return TextListRef(s.field); }}
#define QM_FLAG(section, key, field, comment) {section, key, comment, [](Settings& s) { return FlagRef(s.field); }}
// The field's type is deduced in NumberRef, so the table gives only the limits and the number is
// read and stored in the field's own width.
#define QM_NUMBER(section, key, field, max, comment) \
    {section, key, comment, [](Settings& s) { return NumberRef(s.field, 0, max); }}
#define QM_RANGE(section, key, field, min, max, comment) \
    {section, key, comment, [](Settings& s) { return NumberRef(s.field, min, max); }}
#define QM_CHAR(section, key, field, comment) {section, key, comment, [](Settings& s) { return CharRef(s.field); }}
// Formats and colours have their section built in: a format lands in [formats], a colour scheme in
// [display].
#define QM_FORMAT(key, field, comment) {"formats", key, comment, [](Settings& s) { return FormatRef(s.field); }}
#define QM_COLOURS(key, field, comment) {"display", key, comment, [](Settings& s) { return ColoursRef(s.field); }}
// Entries of a section must stay together: the writers start a heading whenever the section
// changes, and TOML refuses a table defined twice. A section and key pair must be unique, for the
// first match wins. A comment that runs over lines must begin each further line with "# ".
// ScriptOptionNames repeats some of these names as "section.key"; after renaming a key only here,
// CopyScriptOptions would skip that option without a word.
const SettingEntry SettingEntries[] = {
    QM_TEXT("texts", "contd_text", ContdText, "Word that marks a speech continued after an interruption."),
    QM_TEXT("texts", "more_text", MoreText, "Word shown after a name whose speech runs on to the next page."),
    QM_TEXT("texts", "empty_scene_text", EmptySceneText, "Text an emptied scene heading keeps while scenes are locked."),
    QM_CHAR("texts", "contd_closer", ContdCloser, "Character that closes the continuation parenthetical."),
    QM_LIST("texts", "name_extensions", NameExtensions, "The six extensions a character name can carry."),
    QM_TEXT("texts", "support_contact", SupportPhone, "Who to tell about a crash (shown in the crash report)."),
    QM_LIST("texts", "standing_names", StandingNames, "Names the name list offers whether or not the script uses them."),

    QM_FLAG("script", "continued_after_name", ContinuedAfterName,
            "Continuation is shown after the name (true) or as a parenthetical (false)."),
    QM_FLAG("script", "revision_marking", RevisionMarking, "New scripts start with revision marking on."),
    QM_FLAG("script", "scenes_locked", ScenesLocked, "New scripts start with scene numbers locked."),
    QM_FLAG("script", "scenes_locked_twice", ScenesLockedTwice, "With scenes_locked: new headings take the second lock level."),
    QM_FLAG("script", "pages_locked", PagesLocked, "New scripts start with page numbers locked."),
    QM_FLAG("script", "pages_locked_twice", PagesLockedTwice, "With pages_locked: the second lock level."),
    QM_CHAR("script", "second_lock_letter", SecondLockLetter, "First letter of the second lock level."),
    QM_FLAG("script", "scene_info_runs_on", SceneInfoRunsOn, "Scene Info numbers run on across new acts."),

    QM_FORMAT("action", ActionFormat,
              "Each format is [left margin, right margin, spacing, style code]: margins are screen\n"
              "# columns (paper column - 5 at 10 characters per inch); spacing's tens digit is the\n"
              "# blank lines before, its units digit the line spacing; style code 0..15."),
    QM_FORMAT("scene_heading", SceneHeadingFormat, ""),
    QM_FORMAT("shot", ShotFormat, ""),
    QM_FORMAT("character_name", CharacterNameFormat, ""),
    QM_FORMAT("dialogue", DialogueFormat, "Dialogue after a name or a parenthetical."),
    QM_FORMAT("dialogue_follow", DialogueFollowFormat, "Dialogue after another dialogue."),
    QM_FORMAT("parenthetical", ParentheticalFormat, ""),
    QM_FORMAT("transition", TransitionFormat, ""),
    QM_FORMAT("scene_info", SceneInfoFormat, ""),
    QM_FORMAT("act_info", ActInfoFormat, ""),
    QM_FORMAT("fade_in", FadeInFormat, ""),
    QM_FORMAT("forced_page_break", ForcedPageBreakFormat, ""),
    QM_FORMAT("page_break", PageBreakFormat, "The page break pagination places."),

    QM_FLAG("editing", "smart_flow", SmartFlow, "Enter and recognition choose the element that naturally follows."),
    QM_FLAG("editing", "name_completion", NameCompletion, "The first letter of a character name opens the name list."),
    QM_FLAG("editing", "plain_parens_in_dialogue", PlainParensInDialogue,
            "'(' in dialogue starts a parenthetical (off: it is written inside the speech)."),
    QM_FLAG("editing", "dialogue_after_dialogue", DialogueAfterDialogue,
            "Enter at the end of a speech continues it in a new dialogue."),
    QM_FLAG("editing", "keep_name_case", KeepNameCase, "A name inserted from the name list keeps its capitals."),
    QM_FLAG("editing", "auto_paginate", AutoPaginate, "Repaginate and number as the writer pauses."),
    QM_FLAG("editing", "ctrl_z_undoes", CtrlZUndoes, "Ctrl-Z undoes instead of suspending the program."),
    QM_FLAG("editing", "paginate_at_once", PaginateAtOnce, "With auto_paginate: without waiting for the pause."),
    QM_NUMBER("editing", "offer_delay", OfferDelay, 65535,
              "Pause units (about 30 ms) of hesitation before an unfinished heading offers its choices."),
    QM_FLAG("editing", "keep_single_empty_action", KeepSingleEmptyAction,
            "Enter on an empty action asking for an action re-types it."),

    QM_LIST("recognition", "scene_openers", SceneOpeners, "Texts that make a line a scene heading."),
    QM_LIST("recognition", "shot_openers", ShotOpeners, "Texts that make a line a shot."),
    QM_LIST("recognition", "transition_words", TransitionWords, "Texts that make a line a transition."),
    QM_LIST("recognition", "act_keywords", ActKeywords,
            "1 opens a new act, 2 act information, 3 to 7 prologue-like openings."),
    QM_TEXT("recognition", "prologue_word", PrologueWord, "Keyword and text of a prologue."),
    QM_TEXT("recognition", "end_of_act_word", EndOfActWord, "Keyword of the end of an act."),
    QM_NUMBER("recognition", "prologue_number", PrologueNumber, 255, "The act number that stands for the prologue."),
    QM_LIST("recognition", "times_of_day", TimesOfDay, "Times of day offered for a heading without one."),
    QM_LIST("recognition", "transition_choices", TransitionChoices, "Transitions offered by Ctrl-T."),

    QM_FLAG("display", "monochrome", Monochrome, "Use the monochrome colours on a colour screen."),
    QM_COLOURS("colours", ColourColours, "Colours on a colour screen: foregrounds 0..15, backgrounds 0..7."),
    QM_COLOURS("monochrome_colours", MonochromeColours, "Colours on a monochrome screen."),
    QM_FLAG("display", "transitions_flush_right", TransitionsFlushRight, "A transition ends at its right margin."),
    QM_FLAG("display", "centred_names", CentredNames, "Character names are centred over the dialogue."),
    QM_NUMBER("display", "act_number_style", ActNumberStyle, 2, "Act numbers: 0 words, 1 digits, 2 letters."),
    QM_NUMBER("display", "scene_info_number_style", SceneInfoNumberStyle, 2,
              "Scene information numbers: 0 words, 1 digits, 2 letters."),
    QM_FLAG("display", "empty_scene_info_spaced", EmptySceneInfoSpaced,
            "An empty scene information keeps a blank before its number."),
    QM_FLAG("display", "parenthesized_action", ParenthesizedAction, "Action is shown in parentheses."),
    QM_FLAG("display", "parenthesized_scene_info", ParenthesizedSceneInfo, "Scene information is shown in parentheses."),
    QM_FLAG("display", "parenthesized_act_info", ParenthesizedActInfo, "Act information is shown in parentheses."),
    QM_FLAG("display", "hanging_paren_action", HangingParenAction,
            "An action's opening parenthesis stands left of the margin."),
    QM_FLAG("display", "hanging_paren_parenthetical", HangingParenParenthetical,
            "A parenthetical's opening parenthesis stands left of the margin."),
    QM_FLAG("display", "scene_numbers_left", SceneNumbersLeft, "Scene numbers in the left margin."),
    QM_FLAG("display", "scene_numbers_right", SceneNumbersRight, "Scene numbers in the right margin."),
    QM_FLAG("display", "more_in_capitals", MoreInCapitals, "The page-end marker is (MORE), else (more)."),
    QM_TEXT("display", "revision_mark_text", RevisionMarkText, "Shown at column 77 of a line with a revision mark."),
    QM_FLAG("display", "contd_same_extension", ContdSameExtension,
            "A repeated cue is continued only with the same extension."),
    QM_FLAG("display", "centre_on_jump", CentreOnJump, "A jump to a later page shows the element mid-window."),
    QM_FLAG("display", "clock_shown", ClockShown, "The clock stands on the top status line."),

    {"pagination", "page_rules",
     "The page rules, 0 industry, 1 multi-camera, 2 classic: they set the formats, lines_per_page, "
     "max_overhang and the split settings; the file's own values of those win.",
     PageRulesRef},
    QM_RANGE("pagination", "lines_per_page", LinesPerPage, MinLinesPerPage, 255,
              "Lines of a page, the page number line and the blank line under it included."),
    QM_FLAG("pagination", "shorten_pages", ShortenPages, "Every page holds two lines fewer."),
    QM_FLAG("pagination", "number_first_page", NumberFirstPage, "Page 1 carries its number too."),
    QM_TEXT("pagination", "page_number_suffix", PageNumberSuffix, "Printed after the page number."),
    QM_NUMBER("pagination", "opening_page_lines", OpeningPageLines, 255,
              "Lines above the first text line of an opening page."),
    QM_NUMBER("pagination", "max_overhang", MaxOverhang, 255,
              "Columns a long last word may run past the right margin when paginating."),
    QM_NUMBER("pagination", "action_split_mode", ActionSplitMode, 3,
              "Splitting action at a page end: 0 never, 1 sentence end, 2 sentence end else line end, 3 line end."),
    QM_NUMBER("pagination", "action_min_lines", ActionMinLines, 255, "Lines of an action on each side of a split."),
    QM_FLAG("pagination", "relax_sentence_split", RelaxSentenceSplit,
            "A split at a sentence end may leave fewer lines before it."),
    QM_FLAG("pagination", "transition_may_start_page", TransitionMayStartPage, "A transition may open a page."),
    QM_NUMBER("pagination", "speech_split_mode", SpeechSplitMode, 3, "Splitting a speech: as action_split_mode."),
    QM_NUMBER("pagination", "speech_min_lines", SpeechMinLines, 255, "Lines of a dialogue on each side of a split."),
    QM_FLAG("pagination", "split_two_line_speeches", SplitTwoLineSpeeches,
            "A dialogue of two lines may be split at a sentence end."),

    QM_NUMBER("files", "save_interval", SaveInterval, 65535, "Seconds between timed saves of a changed script."),
    QM_NUMBER("files", "idle_interval", IdleInterval, 65535, "Seconds without a key before the idle routine runs."),
    QM_NUMBER("files", "idle_action", IdleActionMode, 1, "What the idle routine does: 0 nothing, 1 save a changed script."),

    QM_TEXT("printer", "output_path", PrinterOutputPath, "Where the printer port writes."),

    QM_FLAG("printing", "a4_paper", PaperA4, "Print on A4 paper instead of US Letter."),
    QM_TEXT("printing", "font", PrintFont,
            "The PDF font: empty for Nimbus Mono PS (embedded), \"courier\" for the standard PDF\n"
            "# Courier (not embedded), or a TrueType (.ttf) or Type 1 (.afm beside its .t1) file."),
    QM_TEXT("printing", "header_text", HeaderText, "Printed at the top left of every numbered page."),
    QM_TEXT("printing", "revision_text", RevisionText, "The current revision round's name and date, at the top right of every page that holds a revision mark."),
    QM_FLAG("printing", "continued", PrintContinued, "Print (CONTINUED) and CONTINUED: where a scene runs across pages."),
    QM_FLAG("printing", "with_title_page", PrintTitlePage, "A script with a title page prints it first."),
    QM_TEXT("printing", "printer", PrinterName, "The printer (CUPS) to print on; empty for the default printer."),

    QM_RANGE("memory", "heap_budget", HeapBudget, MinHeapBudget, MaxHeapBudget,
             "Bytes of memory for the script, its names and its pages."),
    QM_RANGE("memory", "undo_memory", UndoMemory, MinUndoMemory, MaxHeapBudget,
             "Bytes the undo steps may take; the oldest steps are forgotten first."),

    QM_TEXT("spelling", "dictionary", SpellingDictionary,
            "The Hunspell dictionary the spelling check uses, by name: en_US, en_GB, de_DE, ..."),
    QM_FLAG("spelling", "live_marking", LiveSpelling,
            "Misspelled words are marked in the script window (looked up when the writer pauses)."),
    QM_NUMBER("spelling", "mark_colour", MisspelledFg, 15, "Colour of a marked misspelled word, 0..15."),

    QM_NUMBER("terminal", "alt_prefix_ms", AltPrefixMs, 1000,
              "An Escape followed by a key within this many milliseconds is Alt and the key."),
    QM_FLAG("terminal", "mouse", TerminalMouse, "Use the terminal's mouse."),
    QM_FLAG("terminal", "keyboard_protocol", KeyboardProtocol,
            "Ask the terminal for keys with their modifiers (CSI u, modifyOtherKeys)."),
};
#undef QM_TEXT
#undef QM_LIST
#undef QM_FLAG
#undef QM_NUMBER
#undef QM_RANGE
#undef QM_CHAR
#undef QM_FORMAT
#undef QM_COLOURS

// Both names must match exactly, capitals included. The result points into SettingEntries itself,
// and UpdatedSettingsText relies on that to turn it back into an index.
const SettingEntry* FindEntry(std::string_view section, std::string_view key)
{
    for (const SettingEntry& e : SettingEntries)
        if (e.Section == section && e.Key == key)
            return &e;
    return nullptr;
}

// The section of the file that holds key, empty when none does.
std::string_view SectionOf(std::string_view key)
{
    // Searches by key alone, so it serves only for hints and for spotting a setting written
    // outside its section. Should two sections share a key, the earlier one in the table is named.
    for (const SettingEntry& e : SettingEntries)
        if (e.Key == key)
            return e.Section;
    return {};
}

// " (it belongs in [section])" when key is a setting of another section.
std::string BelongsIn(std::string_view key)
{
    // For smart_flow written under [display] this gives " (it belongs in [editing])"; for a key no
    // section has, it adds nothing to the message.
    std::string_view section = SectionOf(key);
    return section.empty() ? "" : " (it belongs in [" + std::string(section) + "])";
}

// Lets ReadTable report a misspelled section once and skip it, instead of reporting each key
// inside it.
bool SectionKnown(std::string_view section)
{
    for (const SettingEntry& e : SettingEntries)
        if (e.Section == section)
            return true;
    return false;
}

// ---- writing the default file ----

void AppendTomlString(std::string& out, std::string_view cp437)
{
    out += '"';
    for (char c : cp437) {
        // Without the change to unsigned, a character above 127 could be negative where char is
        // signed and would index before the start of Cp437ToUnicode.
        unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out.append(1, '\\').append(1, c);
        else
            AppendUtf8(out, b < 0x20 ? char32_t(b) : Cp437ToUnicode[b]);
    }
    out += '"';
}

// Writes a value in just the form StoreValue accepts. CopyScriptOptions depends on the pair, as it
// carries each option from one record to another as text.
void AppendValue(std::string& out, const SettingRef& r)
{
    switch (r.K) {
    case Kind::Flag:
        out += *static_cast<bool*>(r.Where) ? "true" : "false";
        break;
    case Kind::Number:
        out += std::to_string(r.GetNumber(r.Where));
        break;
    case Kind::Char:
        // The setting is a single char with no terminator after it, so the view is given its
        // length of 1.
        AppendTomlString(out, std::string_view(static_cast<char*>(r.Where), 1));
        break;
    case Kind::Text:
        AppendTomlString(out, r.GetText(r.Where, 0));
        break;
    case Kind::TextList: {
        // A list ends at its first empty text.
        out += '[';
        // The index is tested before the text is fetched, so a list with every place filled does
        // not read past its array. Texts after a gap are not written: "A", "", "B" comes out as
        // ["A"].
        for (int i = 0; i < r.Count && !r.GetText(r.Where, i).empty(); ++i) {
            out += i ? ", " : "";
            AppendTomlString(out, r.GetText(r.Where, i));
        }
        out += ']';
        break;
    }
    case Kind::Colours:
        out += "{ ";
        // Written on one line, because a TOML inline table may not be spread over several.
        // StoreValue finds the fields by name, so their order matters only to the reader of the
        // file.
        for (size_t i = 0; i < std::size(ColourFields); ++i) {
            out += i ? ", " : "";
            out.append(ColourFields[i]).append(" = ").append(std::to_string(*ColourAt(r.Where, i)));
        }
        out += " }";
        break;
    case Kind::Format: {
        const auto* f = static_cast<ElementFormat*>(r.Where);
        // The order left, right, spacing, style is the meaning of the four numbers; StoreValue
        // reads them back by the same positions.
        out += "[" + std::to_string(f->LeftMargin) + ", " + std::to_string(f->RightMargin) + ", " +
               std::to_string(f->Spacing) + ", " + std::to_string(f->StyleCode) + "]";
        break;
    }
    }
}

// ---- reading ----

bool TextFromToml(const toml::node& node, std::string& out)
{
    const auto* s = node.as_string();
    if (!s)
        return false;
    const std::string& utf8 = s->get();
    out.clear();
    char32_t cp = 0;
    // The loop has no step of its own: DecodeUtf8 moves i past the character it read, and a failed
    // decode leaves the function at once.
    for (size_t i = 0; i < utf8.size();) {
        int byte = DecodeUtf8(utf8, i, cp) ? UnicodeToCp437(cp) : -1;
        // One test covers several refusals: a failed decode became -1, and a character whose code
        // comes out below 32 is a control code. On a refusal out may hold the part read so far, so
        // callers must not use it then.
        if (byte < 32)
            return false;
        out += static_cast<char>(byte);
    }
    return true;
}

// Both limits are included. Only a TOML integer counts, so 55.0 or "55" is refused, and out keeps
// its value on a refusal.
bool IntegerFromToml(const toml::node& node, int64_t min, int64_t max, int64_t& out)
{
    const auto* n = node.as_integer();
    if (!n || n->get() < min || n->get() > max)
        return false;
    out = n->get();
    return true;
}

// What a value of the setting may be, as the messages and the manual say it.
std::string AllowedText(const SettingRef& r)
{
    // The wording must follow a phrase such as "must be", as ReadTable puts it there; for
    // lines_per_page it gives "a whole number from 12 to 255". The settings reference uses the
    // same text, so the manual and the messages agree.
    switch (r.K) {
    case Kind::Flag:
        return "true or false";
    case Kind::Number:
        return "a whole number from " + std::to_string(r.Min) + " to " + std::to_string(r.Max);
    case Kind::Char:
        return "a text of one character";
    case Kind::Text:
        return "a text of at most " + std::to_string(r.Max) + " characters the screen can show";
    case Kind::TextList:
        return "a list of at most " + std::to_string(r.Count) + " texts of at most " + std::to_string(r.Max) +
               " characters";
    case Kind::Colours:
        return "a table of colours (foregrounds 0..15, backgrounds 0..7)";
    case Kind::Format:
        return "[left, right, spacing, style] with 1 <= left <= right <= 80, spacing 0..99, style 0..15";
    }
    return "";
}

// Stores node into the setting; the text of what the value must be when it does not fit.
std::string StoreValue(const toml::node& node, const SettingRef& r)
{
    // Each case checks the value in full before it stores anything, so a refused value leaves the
    // setting exactly as it was. An empty result means stored; callers test only for that.
    std::string text;
    int64_t n = 0;
    const std::string must = AllowedText(r);
    switch (r.K) {
    case Kind::Flag:
        if (!node.is_boolean())
            return must;
        *static_cast<bool*>(r.Where) = node.as_boolean()->get();
        return "";
    case Kind::Number:
        if (!IntegerFromToml(node, r.Min, r.Max, n))
            return must;
        r.SetNumber(r.Where, n);
        return "";
    case Kind::Char:
        // The length is taken after the conversion to code page 437, so an accented letter that
        // fills two bytes in UTF-8 still counts as one character.
        if (!TextFromToml(node, text) || text.size() != 1)
            return must;
        *static_cast<char*>(r.Where) = text[0];
        return "";
    case Kind::Text:
        // As for a single character, Max is compared with code page characters and not with the
        // bytes in the file.
        if (!TextFromToml(node, text) || text.size() > size_t(r.Max))
            return must;
        r.SetText(r.Where, 0, text);
        return "";
    case Kind::TextList: {
        const auto* a = node.as_array();
        if (!a || int(a->size()) > r.Count)
            return must;
        // Starts with one empty text for every place of the setting. Places the file does not fill
        // stay empty and so clear what stood there: two texts given to a list of six set the first
        // two and empty the other four, and the list then ends after the second.
        std::vector<std::string> texts(r.Count);
        // An empty text inside the list is refused, since AppendValue takes the first empty one as
        // the end and would lose all that follow it.
        for (size_t i = 0; i < a->size(); ++i)
            if (!TextFromToml(*a->get(i), texts[i]) || texts[i].size() > size_t(r.Max) || texts[i].empty())
                return must;
        for (int i = 0; i < r.Count; ++i)
            r.SetText(r.Where, i, texts[i]);
        return "";
    }
    case Kind::Colours: {
        const auto* t = node.as_table();
        if (!t)
            return must;
        // Works on a copy that begins with the present colours. Fields the file leaves out keep
        // their colour, and one bad field means that none of the table is used.
        ColourScheme scheme = *static_cast<ColourScheme*>(r.Where);
        for (const auto& [key, value] : *t) {
            size_t i = 0;
            while (i < std::size(ColourFields) && ColourFields[i] != key.str())
                ++i;
            int64_t colour = 0;
            if (i == std::size(ColourFields))
                return must + ", and '" + std::string(key.str()) + "' is not one of them";
            // The limit depends on the field: 8 is accepted for text_fg but refused for text_bg.
            if (!IntegerFromToml(value, 0, ColourMax(ColourFields[i]), colour))
                return must;
            *ColourAt(&scheme, i) = static_cast<uint8_t>(colour);
        }
        *static_cast<ColourScheme*>(r.Where) = scheme;
        return "";
    }
    case Kind::Format: {
        const auto* a = node.as_array();
        int64_t v[4];
        static constexpr int64_t Max[4] = {80, 80, 99, 15};
        if (!a || a->size() != 4)
            return must;
        // First each number is held to its own range, then the margins are compared. [60, 10, 10,
        // 0] passes this loop but fails the next test, because its left margin lies beyond the
        // right one.
        for (int i = 0; i < 4; ++i)
            if (!IntegerFromToml(*a->get(size_t(i)), 0, Max[i], v[i]))
                return must;
        // The loop above allows 0 for every number, so the left margin's lower limit of 1 needs a
        // test of its own. The right margin is then at least 1 as well.
        if (v[0] < 1 || v[0] > v[1])
            return must;
        auto* f = static_cast<ElementFormat*>(r.Where);
        f->LeftMargin = uint8_t(v[0]);
        f->RightMargin = uint8_t(v[1]);
        f->Spacing = uint8_t(v[2]);
        f->StyleCode = uint8_t(v[3]);
        return "";
    }
    }
    return "";
}

// Gives the start of a message in the common "path:line: " form, with the line where the parser
// found the node.
std::string Where(const char* path, const toml::node& node)
{
    return std::string(path) + ":" + std::to_string(node.source().begin.line) + ": ";
}

// Does not stop at a problem: each faulty entry adds one message and the rest are still used. It
// writes straight into loaded, so the caller passes a copy when the whole file may yet be
// rejected.
void ReadTable(const char* path, const toml::table& root, Settings& loaded, std::vector<std::string>& problems)
{
    // toml++ keeps a table sorted by key, so both this walk and the order of the messages follow
    // the alphabet and not the lines of the file. No setting may depend on standing before
    // another; page_rules does, and LoadSettingsFile therefore reads it separately.
    for (const auto& [sectionKey, sectionNode] : root) {
        std::string_view section = sectionKey.str();
        const toml::table* table = sectionNode.as_table();
        // Catches a plain setting above the first heading, such as smart_flow = true at the top of
        // the file, and names the section it should stand under instead of calling it an unknown
        // section.
        if (!table && !SectionOf(section).empty()) {
            problems.push_back(Where(path, sectionNode) + "setting '" + std::string(section) +
                               "' outside a section" + BelongsIn(section));
            continue;
        }
        if (!table || !SectionKnown(section)) {
            problems.push_back(Where(path, sectionNode) + "unknown section '" + std::string(section) + "'");
            continue;
        }
        for (const auto& [key, node] : *table) {
            const SettingEntry* entry = FindEntry(section, key.str());
            std::string name = std::string(section) + "." + std::string(key.str());
            if (!entry) {
                problems.push_back(Where(path, node) + "unknown setting '" + name + "'" + BelongsIn(key.str()));
                continue;
            }
            // The reference points into loaded, so a fitting value takes effect there at once.
            // After a refusal the field keeps what it held before, which is the value loaded began
            // with or the one a page rules profile has just set.
            std::string must = StoreValue(node, entry->Ref(loaded));
            if (!must.empty())
                problems.push_back(Where(path, node) + "'" + name + "' must be " + must + "; the default stands");
        }
    }
}

// The entry of a full name "section.key", null when none has it.
const SettingEntry* FindNamedEntry(std::string_view name)
{
    // Splits at the first dot: "editing.smart_flow" looks up smart_flow in editing. A name without
    // a dot can never match.
    size_t dot = name.find('.');
    return dot == std::string_view::npos ? nullptr : FindEntry(name.substr(0, dot), name.substr(dot + 1));
}

} // namespace

bool SettingExists(std::string_view name) { return FindNamedEntry(name) != nullptr; }

// An unknown name gives an empty text. The record is not changed, but it cannot be const because
// Ref hands out writable pointers; CopyScriptOptions makes a copy of its source for this reason.
std::string SettingValueText(std::string_view name, Settings& s)
{
    std::string value;
    if (const SettingEntry* e = FindNamedEntry(name))
        AppendValue(value, e->Ref(s));
    return value;
}

// Follows StoreValue's convention: an empty result means stored, anything else says what was
// expected. A caller that ignores the result, as CopyScriptOptions does, leaves the setting
// unchanged on a failure.
std::string StoreSettingText(std::string_view name, std::string_view value, Settings& s)
{
    const SettingEntry* e = FindNamedEntry(name);
    if (!e)
        return "a setting of that name";
    SettingRef r = e->Ref(s);
    try {
        // The value is put behind a made-up key so that the TOML parser reads it by the same rules
        // as a line of the settings file.
        toml::table line = toml::parse("v = " + std::string(value));
        const toml::node* node = line.get("v");
        // A value that contains a line end could bring in further keys: "1\nw = 2" parses well but
        // gives two entries. The size test refuses it instead of quietly using the first part.
        return line.size() == 1 && node ? StoreValue(*node, r) : AllowedText(r);
    } catch (const toml::parse_error&) {
        return AllowedText(r);
    }
}

// Far more than every setting with a long comment takes.
static constexpr uint64_t MaxSettingsFileBytes = 1024 * 1024;

// False means that the file gave nothing, because it could not be read or is not valid TOML.
// Single bad values still return true, so a caller must look at problems as well as at the result.
bool LoadSettingsFile(const char* path, std::vector<std::string>& problems)
{
    std::string text;
    int error = ReadWholeFile(path, text, MaxSettingsFileBytes);
    if (error != 0) {
        problems.push_back(std::string(path) + ": cannot be read (" + ErrorText(error) + ")");
        return false;
    }
    try {
        toml::table root = toml::parse(std::string_view(text), std::string_view(path));
        // Everything is read into a copy of the settings in force. Settings the file does not
        // mention keep their present values, and gSettings changes in one step only after the
        // reading is done.
        Settings loaded = gSettings;
        // The page rules go first: the profile sets values that the file's other keys may change.
        if (toml::table* pagination = root["pagination"].as_table()) {
            // With page_rules = 0 and lines_per_page = 50, the profile sets its own page length
            // first and the second pass then puts 50 in its place. In the sorted walk, [formats]
            // and lines_per_page come before page_rules, so a single pass would let the profile
            // overwrite them.
            if (toml::node* rules = pagination->get("page_rules")) {
                // A small table with this one setting lets ReadTable do the range check and the
                // message as for any other.
                toml::table first;
                first.insert("pagination", toml::table{{"page_rules", *rules}});
                ReadTable(path, first, loaded, problems);
                // Taken out so that the second pass does not apply the profile again over the
                // file's own values, nor report a bad value twice. The pointer rules is no longer
                // valid after this.
                pagination->erase("page_rules");
            }
        }
        ReadTable(path, root, loaded, problems);
        gSettings = loaded;
        return true;
    } catch (const toml::parse_error& e) {
        // A syntax fault spoils the whole file, since nothing has been copied to gSettings yet;
        // the message says so, unlike those for single values.
        problems.push_back(std::string(path) + ":" + std::to_string(e.source().begin.line) + ": " +
                           std::string(e.description()) + "; no setting of this file was used");
        return false;
    }
}

// The whole settings file of the values in s, every setting with its comment.
static std::string SettingsText(Settings& s)
{
    std::string out = "# Quillmark settings. Every setting is shown with its default value; delete\n"
                      "# the ones you do not change. Texts are UTF-8 in the characters the screen shows.\n";
    std::string_view section;
    for (const SettingEntry& e : SettingEntries) {
        // A heading is written only when the section differs from that of the entry before, which
        // works because the table keeps each section together.
        if (e.Section != section) {
            section = e.Section;
            out.append("\n[").append(section).append("]\n");
        }
        // A comment of several lines brings its own "# " for the lines after the first, so only
        // the first gets one here.
        if (!e.Comment.empty())
            out.append("# ").append(e.Comment).append("\n");
        out.append(e.Key).append(" = ");
        AppendValue(out, e.Ref(s));
        out += '\n';
    }
    return out;
}

std::string DefaultSettingsText()
{
    // A freshly made record holds the start-up values, so the text does not depend on what has
    // been loaded into gSettings.
    Settings defaults;
    return SettingsText(defaults);
}

// ---- writing the writer's own file ----

// The setting's value in s as the file writes it.
static std::string ValueText(const SettingEntry& e, Settings& s)
{
    // Also serves as the test for equality in UpdatedSettingsText: two values of any kind are the
    // same when the file would show them alike.
    std::string value;
    AppendValue(value, e.Ref(s));
    return value;
}

// How far a value that opens a list or a table runs: the brackets not yet closed on a line, with
// the quotes of texts and comments after '#' left out.
static int OpenBrackets(std::string_view line, int open)
{
    // Each line starts outside a text, while the count comes in from the line before. For a list
    // begun with ["INT.", the count is 1 after the first line, and a next line "EXT."] brings it
    // back to 0, which ends the value.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // text and a bracket after it is still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#') {
            break;
        } else if (c == '[' || c == '{') {
            ++open;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return open;
}

static std::string Trimmed(std::string_view text)
{
    // The carriage return is cut only at the end, where a file with CRLF line ends has it after
    // splitting at the line feed.
    size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t\r");
    return from == std::string_view::npos ? std::string() : std::string(text.substr(from, to - from + 1));
}

// The comment that ends a line of one setting, with the blanks before it ("  # the studio's"), so
// that a value written anew keeps the writer's note; empty when there is none.
static std::string TrailingComment(std::string_view line)
{
    char quote = 0;  // the quote of the text the scan is in: '"' or '\''
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Only texts in double quotes know escapes; in single quotes TOML takes a backslash as it
        // stands, so there the next quote ends the text.
        if (quote == '"' && c == '\\') {
            ++i;
        } else if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#') {
            size_t from = i;
            // Goes back over the blanks so that the note keeps its distance from the value: from
            // font = "a#b"  # mine it returns "  # mine", the '#' inside the quotes being passed
            // over.
            while (from > 0 && (line[from - 1] == ' ' || line[from - 1] == '\t'))
                --from;
            return std::string(line.substr(from));
        }
    }
    return "";
}

// The setting a line of section names: its key as the writer wrote it, which may be dotted
// ("editing.smart_flow" outside a section, or "smart_flow" under [editing]).
static const SettingEntry* EntryOfLine(const std::string& section, const std::string& key)
{
    // The plain lookup settles the usual line under a heading. Only a dotted key goes on to the
    // second, so editing.smart_flow above all headings is found, while the same key under
    // [display] means display.editing.smart_flow, which is no setting, and stays untouched.
    if (const SettingEntry* e = FindEntry(section, key))
        return e;
    return key.find('.') == std::string::npos ? nullptr : FindNamedEntry(section.empty() ? key : section + "." + key);
}

// The writer's file with every setting the program manages set to its value in s: a setting the
// file holds keeps its place, one that differs from the default and is missing joins its section
// (a missing section is added at the end); comments, blank lines and keys the program does not
// manage stay as the writer wrote them.
std::string UpdatedSettingsText(std::string_view file, Settings& s)
{
    // Works in two passes: the first copies the file line by line and rewrites the settings it
    // finds, the second adds the missing ones that differ from these defaults.
    Settings defaults;
    std::vector<std::string> lines;
    for (size_t from = 0; from < file.size();) {
        size_t end = file.find('\n', from);
        if (end == std::string_view::npos)
            end = file.size();
        lines.emplace_back(file.substr(from, end - from));
        from = end + 1;
    }
    std::vector<bool> written(std::size(SettingEntries), false);
    // Where each section ends (the index after its last setting line), for the settings to add.
    std::vector<std::pair<std::string, size_t>> sectionEnds;
    std::string section;
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string bare = Trimmed(line);
        if (!bare.empty() && bare[0] == '[' && bare.find(']') != std::string::npos) {
            // Takes the name up to the first closing bracket, so "[ display ]  # mine" is still
            // the section display.
            section = Trimmed(bare.substr(1, bare.find(']') - 1));
            // The heading itself is pushed just below, hence the 1 added: a section without any
            // setting receives new ones directly under its heading.
            sectionEnds.emplace_back(section, out.size() + 1);
            out.push_back(line);
            continue;
        }
        size_t eq = bare.find('=');
        std::string key = eq == std::string::npos ? std::string() : Trimmed(bare.substr(0, eq));
        // Comments never count as settings, even when they hold one: "# smart_flow = false" stays
        // a comment, and smart_flow is treated as missing from the file.
        const SettingEntry* entry =
            bare.empty() || bare[0] == '#' || eq == std::string::npos ? nullptr : EntryOfLine(section, key);
        if (!entry) {
            out.push_back(line);
            // A key the program does not know still moves the section's end, but blank lines and
            // comments do not. New settings so join the last real line, and a comment that
            // introduces the next section stays next to it.
            if (!bare.empty() && !sectionEnds.empty() && bare[0] != '#')
                sectionEnds.back().second = out.size();
            continue;
        }
        // A list or table written over several lines is replaced whole; a value on one line keeps
        // the comment after it.
        int open = OpenBrackets(bare.substr(eq + 1), 0);
        std::string comment = open > 0 ? "" : TrailingComment(line);
        // Moving i here swallows the remaining lines of the old value, so they are not copied
        // behind the new one. The end of the file stops the loop when the brackets never close.
        while (open > 0 && i + 1 < lines.size())
            open = OpenBrackets(lines[++i], open);
        // The key goes back as the writer spelled it, dotted or not. Any indentation before it is
        // not kept.
        out.push_back(key + " = " + ValueText(*entry, s) + comment);
        written[size_t(entry - SettingEntries)] = true;
        if (!sectionEnds.empty())
            sectionEnds.back().second = out.size();
    }
    if (!out.empty() && out.back().empty())
        out.pop_back();  // the file's last line end
    // Goes through the table in order, so settings added to the same section stand in the order of
    // the default file.
    for (size_t k = 0; k < std::size(SettingEntries); ++k) {
        const SettingEntry& e = SettingEntries[k];
        // A missing setting with its default value is left out, since reading the file without it
        // gives that value anyway; this keeps a short file short.
        if (written[k] || ValueText(e, s) == ValueText(e, defaults))
            continue;
        std::string line = std::string(e.Key) + " = " + ValueText(e, s);
        auto at = std::find_if(sectionEnds.begin(), sectionEnds.end(), [&](const auto& p) { return p.first == e.Section; });
        if (at == sectionEnds.end()) {
            // The new section is set off by a blank line, and its end is right after its heading,
            // where the setting is then inserted.
            out.emplace_back();
            out.push_back("[" + std::string(e.Section) + "]");
            sectionEnds.emplace_back(std::string(e.Section), out.size());
            // Adding to sectionEnds may move its contents, so the iterator is taken afresh.
            at = sectionEnds.end() - 1;
        }
        out.insert(out.begin() + long(at->second), line);
        // The insertion pushes every later line down by one, so the recorded ends behind it must
        // follow. With [display] ending at 4 and [editing] at 9, a line added to display goes in
        // at index 4, editing's end becomes 10 and display's 5. Otherwise the next insertion would
        // land inside the wrong section.
        for (auto& p : sectionEnds)
            if (p.second >= at->second && &p != &*at)
                ++p.second;
        ++at->second;
    }
    std::string text;
    for (const std::string& line : out)
        text.append(line).append("\n");
    return text;
}

// The path is put in where even when saving fails, so that the caller can name the file; failure
// is set only when the result is false.
bool SaveWriterSettings(Settings& s, std::string& where, std::string& failure)
{
    bool named = false;
    where = SettingsFilePath(named);
    std::string text;
    if (FileExists(where.c_str())) {
        // A file that exists but cannot be read ends the save here. Going on would replace the
        // writer's own file and comments with a new one.
        if (int error = ReadWholeFile(where.c_str(), text); error != 0) {
            failure = ErrorText(error);
            return false;
        }
        text = UpdatedSettingsText(text, s);
    } else {
        // Without a file to preserve, the full text with every setting and comment is written, not
        // just what differs from the defaults.
        text = SettingsText(s);
        size_t slash = where.rfind('/');
        // A path directly under the root, or one without a slash, has no directory to make. The
        // result is not checked, because a directory that is still missing makes the write below
        // fail and report it.
        if (slash != std::string::npos && slash > 0)
            MakeDirectories(where.substr(0, slash).c_str());
    }
    if (int error = WriteFileAtomically(where.c_str(), text); error != 0) {
        failure = ErrorText(error);
        return false;
    }
    return true;
}

// A text for a Markdown table cell: '|' escaped, the comment's continuation lines joined.
static std::string TableCell(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Two further characters are skipped here and the third by the loop, so "screen\n#
        // columns" becomes "screen columns". A line end left in would cut the table row in two.
        if (text.compare(i, 3, "\n# ") == 0) {
            out += ' ';
            i += 2;
        } else if (text[i] == '|') {
            out += "\\|";
        } else {
            out += text[i];
        }
    }
    return out;
}

// Built from the same table and the same AllowedText as the reader, so a setting added to
// SettingEntries appears in the manual without further work.
std::string SettingsReferenceText()
{
    Settings defaults;
    std::string out;
    std::string_view section;
    for (const SettingEntry& e : SettingEntries) {
        if (e.Section != section) {
            section = e.Section;
            // The blank line goes before every heading but the first, which an empty out reveals.
            out.append(out.empty() ? "" : "\n").append("### [").append(section).append("]\n\n");
            out += "| setting | default | value | what it does |\n|---|---|---|---|\n";
        }
        SettingRef r = e.Ref(defaults);
        std::string value;
        AppendValue(value, r);
        out.append("| `").append(e.Key).append("` | `").append(TableCell(value)).append("` | ");
        out.append(TableCell(AllowedText(r))).append(" | ").append(TableCell(e.Comment)).append(" |\n");
    }
    return out;
}

// The command line comes first, then XDG_CONFIG_HOME, then HOME. named tells the caller that the
// path was asked for by the user, in which case ReadWriterSettings reads it without first looking
// whether it exists.
std::string SettingsFilePath(bool& named)
{
    named = false;
    for (size_t i = 0; i < ProgramArgs.size(); ++i) {
        const std::string& a = ProgramArgs[i];
        // Needs an argument after it; a bare --settings at the very end is passed over and the
        // search goes on to the usual places.
        if (a == "--settings" && i + 1 < ProgramArgs.size()) {
            named = true;
            return ProgramArgs[i + 1];
        }
        // The test is for a beginning, and 11 is the length of "--settings=", so what is left is
        // the path.
        if (a.rfind("--settings=", 0) == 0) {
            named = true;
            return a.substr(11);
        }
    }
    const char* config = GetEnvironment("XDG_CONFIG_HOME");
    const char* home = GetEnvironment("HOME");
    // Only an absolute path counts, as the XDG rules ask; a relative one would make the file
    // depend on the directory the program was started in.
    if (config && config[0] == '/')
        return std::string(config) + "/quillmark/settings.toml";
    return std::string(home ? home : "") + "/.config/quillmark/settings.toml";
}

// Whether the settings file was read in this run, and what was wrong with it, each field with
// its start-up value; ResetSettingsFileState assigns a fresh record.
static struct WriterSettingsState {
    bool Read = false;
    std::vector<std::string> Problems;
} WriterSettings;

void ReadWriterSettings()
{
    if (WriterSettings.Read)
        return;
    // Set before the reading, so a file that fails is not tried again and its problems are not
    // listed twice.
    WriterSettings.Read = true;
    bool named = false;
    std::string path = SettingsFilePath(named);
    // A file named by the user is read in any run, and if it is missing that becomes a problem to
    // report. The usual file is optional: it is skipped silently when it does not exist, and
    // always in a headless run.
    if (named || (!HeadlessRun && FileExists(path.c_str())))
        LoadSettingsFile(path.c_str(), WriterSettings.Problems);
}

// The list stays filled until LoadWriterSettings has shown it, which empties it.
const std::vector<std::string>& PendingSettingsProblems() { return WriterSettings.Problems; }

void LoadWriterSettings()
{
    // May follow an earlier ReadWriterSettings: the file is then not read again, and only the
    // problems still waiting are shown.
    ReadWriterSettings();
    if (WriterSettings.Problems.empty())
        return;
    int line = PutMessageText(1, "Some settings were not used (their defaults stand):");
    for (size_t i = 0; i < WriterSettings.Problems.size() && line < 9; ++i)
        line = PutMessageText(line, WriterSettings.Problems[i]);
    if (line >= 9 && WriterSettings.Problems.size() > 1)
        MessageLines[line++] = "...";
    MessageLines[line].Clear();
    // Each problem is told once; a later call finds the list empty and returns without a message.
    WriterSettings.Problems.clear();
    ShowMessage(MessageKind::Alert, "");
}

// Clears the mark as well as the list, so the next ReadWriterSettings reads the file again. The
// values already loaded into gSettings are not touched.
void ResetSettingsFileState() { WriterSettings = {}; }

} // namespace qm
