// The settings file: one table of every setting that can be written in it, which both the
// reader and the writer of the default file use, so the two cannot drift apart.
#include "features/settings_file.h"

#include <toml++/toml.h>

#include "dialogs/dialogs.h"
#include "features/document.h"
#include "model/settings.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/runtime.h"

namespace qm {

namespace {

// The kind of value a setting takes. AppendValue and StoreValue each switch on it, so a new kind
// needs a case in both. Without one, AppendValue would write nothing after "key = ", and
// StoreValue would return the empty text that ReadTable takes for success.
enum class Kind { Flag, Number, Char, Text, TextList, Format };

// Where a setting lives in the record and what it may hold.
struct SettingRef {
    // K says what type Where really points to, and the casts in AppendValue and StoreValue rely on
    // it. Where points into the Settings object handed to the entry's Ref, so a SettingRef must
    // not outlive that object.
    Kind K;
    void* Where;
    int64_t Max = 0;  // numbers: the largest value; texts: the most characters
    int Count = 1;    // text lists: the number of texts
    // These four carry the type that the void pointer has lost. The text pair is set for Text and
    // TextList, the number pair for Number; elsewhere they stay null, so K must be checked before
    // a call.
    void (*SetText)(void*, int, std::string_view) = nullptr;
    std::string_view (*GetText)(const void*, int) = nullptr;
    void (*SetNumber)(void*, int64_t) = nullptr;
    int64_t (*GetNumber)(const void*) = nullptr;
};

// N has to be the capacity the setting was declared with, because the index i steps by the size of
// PString<N>. A single text is handled as a list of one, with i = 0.
template <int N>
void SetTextAt(void* p, int i, std::string_view v) { static_cast<PString<N>*>(p)[i].Assign(v); }
template <int N>
std::string_view GetTextAt(const void* p, int i) { return static_cast<const PString<N>*>(p)[i].View(); }
// The cast narrows without a check of its own; StoreValue compares the value with Max first. The
// Max given to NumberRef must therefore fit in T.
template <typename T>
void SetNumberOf(void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); }
template <typename T>
int64_t GetNumberOf(const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); }

SettingRef FlagRef(bool& b) { return {Kind::Flag, &b}; }
SettingRef CharRef(char& c) { return {Kind::Char, &c}; }
SettingRef FormatRef(ElementFormat& f) { return {Kind::Format, &f}; }
template <typename T>
SettingRef NumberRef(T& n, int64_t max)
{
    return {Kind::Number, &n, max, 1, nullptr, nullptr, SetNumberOf<T>, GetNumberOf<T>};
}
template <int N>
SettingRef TextRef(PString<N>& s) { return {Kind::Text, &s, N, 1, SetTextAt<N>, GetTextAt<N>}; }
// N and M are both deduced from the array, so the length the reader demands and the writer
// produces follows the declaration in Settings.
template <int N, int M>
SettingRef TextListRef(PString<N> (&a)[M]) { return {Kind::TextList, a, N, M, SetTextAt<N>, GetTextAt<N>}; }

// One row of the table. Rows of a section must stand together, because DefaultSettingsText writes
// a header each time the section changes, and TOML refuses a table defined twice.
struct SettingEntry {
    std::string_view Section;
    std::string_view Key;
    // Goes into the default file after a single "# ". A comment of several lines must bring the "#
    // " of its further lines itself, as the one for "action" does.
    std::string_view Comment;
    // Takes the record as a parameter so that one row serves both directions: ReadTable binds it
    // to the copy being loaded, DefaultSettingsText to a fresh record of defaults.
    SettingRef (*Ref)(Settings&);
};

// Every setting of the file, grouped by section, in the order the default file shows them.
const SettingEntry SettingEntries[] = {
    {"texts", "contd_text", "Word that marks a speech continued after an interruption.",
     [](Settings& s) { return TextRef(s.ContdText); }},
    {"texts", "more_text", "Word shown after a name whose speech runs on to the next page.",
     [](Settings& s) { return TextRef(s.MoreText); }},
    {"texts", "empty_scene_text", "Text an emptied scene heading keeps while scenes are locked.",
     [](Settings& s) { return TextRef(s.EmptySceneText); }},
    {"texts", "contd_closer", "Character that closes the continuation parenthetical.",
     [](Settings& s) { return CharRef(s.ContdCloser); }},
    {"texts", "name_extensions", "The six extensions a character name can carry.",
     [](Settings& s) { return TextListRef(s.NameExtensions); }},
    {"texts", "support_contact", "Who to tell about a crash (shown in the crash report).",
     [](Settings& s) { return TextRef(s.SupportPhone); }},
    {"script", "continued_after_name", "Show continuation after the name (true) or as a parenthetical (false).",
     [](Settings& s) { return FlagRef(s.ContinuedAfterName); }},
    {"script", "revision_marking", "New scripts start with revision marking on.",
     [](Settings& s) { return FlagRef(s.RevisionMarking); }},
    {"script", "scenes_locked", "New scripts start with scene numbers locked.",
     [](Settings& s) { return FlagRef(s.ScenesLocked); }},
    {"script", "scenes_locked_twice", "With scenes_locked: new headings take the second lock level.",
     [](Settings& s) { return FlagRef(s.ScenesLockedTwice); }},
    {"formats", "action", "Each format is [left margin, right margin, spacing, style code]: margins are screen\n"
                          "# columns (paper column - 5 at 10 characters per inch); spacing's tens digit is the\n"
                          "# blank lines before, its units digit the line spacing; style code 0..15.",
     [](Settings& s) { return FormatRef(s.ActionFormat); }},
    {"formats", "scene_heading", "", [](Settings& s) { return FormatRef(s.SceneHeadingFormat); }},
    {"formats", "character_name", "", [](Settings& s) { return FormatRef(s.CharacterNameFormat); }},
    {"formats", "dialogue", "Dialogue after a name or a parenthetical.",
     [](Settings& s) { return FormatRef(s.DialogueFormat); }},
    {"formats", "dialogue_follow", "Dialogue after another dialogue.",
     [](Settings& s) { return FormatRef(s.DialogueFollowFormat); }},
    {"formats", "parenthetical", "", [](Settings& s) { return FormatRef(s.ParentheticalFormat); }},
    {"formats", "transition", "", [](Settings& s) { return FormatRef(s.TransitionFormat); }},
    {"formats", "scene_info", "", [](Settings& s) { return FormatRef(s.SceneInfoFormat); }},
    {"formats", "act_info", "", [](Settings& s) { return FormatRef(s.ActInfoFormat); }},
    {"formats", "fade_in", "", [](Settings& s) { return FormatRef(s.FadeInFormat); }},
    {"formats", "forced_page_break", "", [](Settings& s) { return FormatRef(s.ForcedPageBreakFormat); }},
    {"files", "save_interval", "Seconds between timed saves of a changed script.",
     [](Settings& s) { return NumberRef(s.SaveInterval, 65535); }},
    {"files", "idle_interval", "Seconds without a key before the idle routine runs.",
     [](Settings& s) { return NumberRef(s.IdleInterval, 65535); }},
    {"files", "idle_action", "What the idle routine does: 0 nothing, 1 save a changed script.",
     [](Settings& s) { return NumberRef(s.IdleActionMode, 1); }},
};

// Section and key must both match exactly, capitals included. A known key under the wrong section,
// such as "action" in "files", gives null and is reported as unknown.
const SettingEntry* FindEntry(std::string_view section, std::string_view key)
{
    for (const SettingEntry& e : SettingEntries)
        if (e.Section == section && e.Key == key)
            return &e;
    return nullptr;
}

// Lets ReadTable report a misspelt section once, instead of once for each key in it.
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
        // Plain char may be signed; without this cast a character above 127 could become a
        // negative index into Cp437ToUnicode.
        unsigned char b = static_cast<unsigned char>(c);
        // A bare quote would end the TOML string and a bare backslash would start an escape, so
        // a"b is written as a\"b.
        if (c == '"' || c == '\\')
            out.append(1, '\\').append(1, c);
        else
            AppendUtf8(out, b < 0x20 ? char32_t(b) : Cp437ToUnicode[b]);
    }
    out += '"';
}

// Writes the value in the form StoreValue accepts for the same kind, so that a default file can be
// read back.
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
        // A char setting has no terminator after it, so the view is given its length of 1
        // explicitly.
        AppendTomlString(out, std::string_view(static_cast<char*>(r.Where), 1));
        break;
    case Kind::Text:
        AppendTomlString(out, r.GetText(r.Where, 0));
        break;
    case Kind::TextList:
        out += '[';
        for (int i = 0; i < r.Count; ++i) {
            out += i ? ", " : "";
            AppendTomlString(out, r.GetText(r.Where, i));
        }
        out += ']';
        break;
    case Kind::Format: {
        const auto* f = static_cast<ElementFormat*>(r.Where);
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
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads.
    for (size_t i = 0; i < utf8.size();) {
        int byte = DecodeUtf8(utf8, i, cp) ? UnicodeToCp437(cp) : -1;
        // One test refuses both text that is not valid UTF-8 (the -1 above) and characters whose
        // code page byte is below 32. On false, out may already hold the part converted so far.
        if (byte < 32)
            return false;
        // One byte goes out per character, so the callers' size checks count characters on the
        // screen: an "é" is two bytes in the file but one here.
        out += static_cast<char>(byte);
    }
    return true;
}

bool IntegerFromToml(const toml::node& node, int64_t min, int64_t max, int64_t& out)
{
    // Only a TOML integer passes, so 30.0 or "30" is refused. Both bounds are allowed values, and
    // out is left alone on failure.
    const auto* n = node.as_integer();
    if (!n || n->get() < min || n->get() > max)
        return false;
    out = n->get();
    return true;
}

// Stores node into the setting; the text of what the value must be when it does not fit.
std::string StoreValue(const toml::node& node, const SettingRef& r)
{
    std::string text;
    int64_t n = 0;
    // An empty result means the value was stored. Each case checks before it writes, so a refused
    // value leaves the setting as it was.
    switch (r.K) {
    case Kind::Flag:
        if (!node.is_boolean())
            return "true or false";
        *static_cast<bool*>(r.Where) = node.as_boolean()->get();
        return "";
    case Kind::Number:
        // The upper bound also protects the narrowing in SetNumberOf: 65536 put into a 16-bit
        // field would come out as 0.
        if (!IntegerFromToml(node, 0, r.Max, n))
            return "a whole number from 0 to " + std::to_string(r.Max);
        r.SetNumber(r.Where, n);
        return "";
    case Kind::Char:
        if (!TextFromToml(node, text) || text.size() != 1)
            return "a text of one character";
        *static_cast<char*>(r.Where) = text[0];
        return "";
    case Kind::Text:
        if (!TextFromToml(node, text) || text.size() > size_t(r.Max))
            return "a text of at most " + std::to_string(r.Max) + " characters the screen can show";
        r.SetText(r.Where, 0, text);
        return "";
    case Kind::TextList: {
        const auto* a = node.as_array();
        std::string must = "a list of " + std::to_string(r.Count) + " texts of at most " + std::to_string(r.Max) +
                           " characters";
        // The list must be complete: five name extensions are refused, and a place left unused is
        // written as "".
        if (!a || int(a->size()) != r.Count)
            return must;
        // The texts are gathered here and stored only after the last one has passed, so a bad
        // fourth text does not leave the first three changed.
        std::vector<std::string> texts(r.Count);
        for (int i = 0; i < r.Count; ++i)
            if (!TextFromToml(*a->get(size_t(i)), texts[i]) || texts[i].size() > size_t(r.Max))
                return must;
        for (int i = 0; i < r.Count; ++i)
            r.SetText(r.Where, i, texts[i]);
        return "";
    }
    case Kind::Format: {
        const auto* a = node.as_array();
        std::string must = "[left, right, spacing, style] with 1 <= left <= right <= 80, spacing 0..99, style 0..15";
        int64_t v[4];
        static constexpr int64_t Max[4] = {80, 80, 99, 15};
        if (!a || a->size() != 4)
            return must;
        for (int i = 0; i < 4; ++i)
            if (!IntegerFromToml(*a->get(size_t(i)), 0, Max[i], v[i]))
                return must;
        // The loop above lets 0 through for each number. This adds the lower bound for the left
        // margin and the order of the two: [0, 60, 10, 0] and [50, 40, 10, 0] both stop here.
        if (v[0] < 1 || v[0] > v[1])
            return must;
        // Just the four numbers of the file are replaced; the format's Type keeps the value it
        // had.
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

std::string Where(const char* path, const toml::node& node)
{
    return std::string(path) + ":" + std::to_string(node.source().begin.line) + ": ";
}

void ReadTable(const char* path, const toml::table& root, Settings& loaded, std::vector<std::string>& problems)
{
    // A problem is noted and reading goes on, so one mistake does not cost the writer the other
    // settings. toml++ keeps a table sorted by key, so problems come in that order and not in the
    // order of the file.
    for (const auto& [sectionKey, sectionNode] : root) {
        std::string_view section = sectionKey.str();
        const toml::table* table = sectionNode.as_table();
        // A plain value above the first section header also lands here, since it is not a table.
        if (!table || !SectionKnown(section)) {
            problems.push_back(Where(path, sectionNode) + "unknown section '" + std::string(section) + "'");
            continue;
        }
        for (const auto& [key, node] : *table) {
            const SettingEntry* entry = FindEntry(section, key.str());
            std::string name = std::string(section) + "." + std::string(key.str());
            if (!entry) {
                problems.push_back(Where(path, node) + "unknown setting '" + name + "'");
                continue;
            }
            std::string must = StoreValue(node, entry->Ref(loaded));
            if (!must.empty())
                problems.push_back(Where(path, node) + "'" + name + "' must be " + must + "; the default stands");
        }
    }
}

} // namespace

// False means the file could not be read or parsed. Refused values still give true, so a caller
// must look at problems to learn of them.
bool LoadSettingsFile(const char* path, std::vector<std::string>& problems)
{
    std::string text;
    int error = ReadWholeFile(path, text);
    if (error != 0) {
        problems.push_back(std::string(path) + ": cannot be read (" + ErrorText(error) + ")");
        return false;
    }
    try {
        toml::table root = toml::parse(std::string_view(text), std::string_view(path));
        // Starting from the settings in force lets those the file leaves out keep their values.
        // gSettings is replaced only after the whole table has been read.
        Settings loaded = gSettings;
        ReadTable(path, root, loaded, problems);
        gSettings = loaded;
        return true;
    } catch (const toml::parse_error& e) {
        problems.push_back(std::string(path) + ":" + std::to_string(e.source().begin.line) + ": " +
                           std::string(e.description()) + "; no setting of this file was used");
        return false;
    }
}

std::string DefaultSettingsText()
{
    Settings defaults;
    std::string out = "# Quillmark settings. Every setting is shown with its default value; delete\n"
                      "# the ones you do not change. Texts are UTF-8 in the characters the screen shows.\n";
    std::string_view section;
    for (const SettingEntry& e : SettingEntries) {
        if (e.Section != section) {
            section = e.Section;
            out.append("\n[").append(section).append("]\n");
        }
        if (!e.Comment.empty())
            out.append("# ").append(e.Comment).append("\n");
        out.append(e.Key).append(" = ");
        AppendValue(out, e.Ref(defaults));
        out += '\n';
    }
    return out;
}

std::string SettingsFilePath(bool& named)
{
    named = false;
    // The command line comes before the environment, and the first --settings in either form wins.
    for (size_t i = 0; i < ProgramArgs.size(); ++i) {
        const std::string& a = ProgramArgs[i];
        if (a == "--settings" && i + 1 < ProgramArgs.size()) {
            named = true;
            return ProgramArgs[i + 1];
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix has 11 characters: "--settings=my.toml" gives "my.toml".
        if (a.rfind("--settings=", 0) == 0) {
            named = true;
            return a.substr(11);
        }
    }
    const char* config = GetEnvironment("XDG_CONFIG_HOME");
    const char* home = GetEnvironment("HOME");
    // A value that is empty or not an absolute path is passed over in favour of HOME.
    if (config && config[0] == '/')
        return std::string(config) + "/quillmark/settings.toml";
    return std::string(home ? home : "") + "/.config/quillmark/settings.toml";
}

void LoadWriterSettings()
{
    bool named = false;
    std::string path = SettingsFilePath(named);
    // Having no file at the usual place is normal and passes silently. A file named on the command
    // line is tried even if missing, so that the writer is told.
    if (!named && !FileExists(path.c_str()))
        return;
    std::vector<std::string> problems;
    LoadSettingsFile(path.c_str(), problems);
    if (problems.empty())
        return;
    int line = PutMessageText(1, "Some settings were not used (their defaults stand):");
    for (size_t i = 0; i < problems.size() && line < 9; ++i)
        line = PutMessageText(line, problems[i]);
    if (line >= 9 && problems.size() > 1)
        MessageLines[line++] = "...";
    MessageLines[line].Clear();
    ShowMessage(1, "");
}

} // namespace qm
