// The imported script: adding its elements within the model's limits, installing it, and the
// account of what did not come over.
#include "interchange/imported_script.h"

#include "files/script_settings.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "interchange/element_mapping.h"
#include "pagination/numbering.h"

namespace qm {

// Where a text too long for one element is divided: after the last sentence end that leaves
// at most MaxElementText characters, else after the last blank, else at the limit itself.
static size_t DivisionPoint(const std::string& text)
{
    // The text must be longer than the limit, as the loop in AddImported sees to; otherwise
    // text[i] below could lie past its end.
    size_t limit = MaxElementText;
    // Here i is the length of the part kept: the stop is its last character and the blank comes
    // just after it. Only the upper half is searched, so an early sentence end does not leave a
    // very short part.
    for (size_t i = limit; i > limit / 2; --i) {
        char c = text[i - 1];
        if ((c == '.' || c == '!' || c == '?') && text[i] == ' ')
            return i;
    }
    // The search starts at the limit itself, since a blank there still leaves a part of exactly
    // the permitted length.
    size_t blank = text.rfind(' ', limit);
    return blank != std::string::npos && blank > limit / 2 ? blank : limit;
}

// A text of nothing but blanks comes back as a single blank, so no record is added with an empty
// text.
static std::string WithoutTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text.empty() ? std::string(" ") : text;
}

// The reference returned points into Records and is good only until the next record is added. The
// format is taken by value because the division below changes it for the later parts.
ScriptRecord& AddImported(ImportedScript& script, ElementFormat format, std::string text, uint32_t line,
                          uint8_t nameSuffix)
{
    ElementType t = format.Type;
    if (IsPageBreak(t))
        text = " ";
    // Capitals come before the length test, so the text measured and divided is the one that is
    // stored.
    if (t == Type::CharacterName)
        text = UpperText(text);
    if (text.size() > MaxElementText) {
        // Noted once for the paragraph, however many parts it yields; ImportNotices counts
        // paragraphs by the size of this list.
        script.DividedAt.push_back(line);
        while (text.size() > MaxElementText) {
            size_t cut = DivisionPoint(text);
            script.Records.push_back({format, nameSuffix, false, WithoutTrailingBlanks(text.substr(0, cut)), nullptr});
            size_t rest = cut;
            // The blanks at the cut belong to neither part, so the next one begins with a word.
            while (rest < text.size() && text[rest] == ' ')
                ++rest;
            text.erase(0, rest);
            SetSpacingTens(format, 0);  // the parts follow one another as one paragraph
        }
    }
    script.Records.push_back({format, nameSuffix, false, WithoutTrailingBlanks(std::move(text)), nullptr});
    return script.Records.back();
}

// The number a scene number begins with, or 0.
static unsigned LeadingNumber(const std::string& text)
{
    unsigned n = 0;
    for (char c : text) {
        // "12A" gives 12 and "A12" gives 0. Stopping once n has passed 1000 keeps a long run of
        // digits from overflowing.
        if (c < '0' || c > '9' || n > 1000)
            break;
        n = n * 10 + unsigned(c - '0');
    }
    return n;
}

// The headings whose number in the file is not the one the program gives them: plain numbers
// count on by one from the first, a lettered one takes the number of the heading before it.
static uint32_t CountRenumbered(const ImportedScript& script, unsigned first)
{
    uint32_t differing = 0;
    // Starts one below the first number, because the first plain heading raises it before
    // comparing. With 5, 5A, 7 the count runs 5, 5, 6: the lettered heading matches and only the 7
    // differs.
    unsigned scene = first > 0 ? first - 1 : 0;
    for (const auto& [index, number] : script.SceneNumbers) {
        ElementType t = script.Records[index].Format.Type;
        if (!IsSceneLike(t) || t == Type::Shot)
            continue;
        if (t == Type::SceneHeading)
            ++scene;
        // A lettered heading before any plain one may find the count still at 0; it is then
        // compared with 1.
        if (LeadingNumber(number) != (scene > 0 ? scene : 1))
            ++differing;
    }
    return differing;
}

// Each entry of SceneNumbers holds an index into Records, so this must run while the records still
// stand where they were when the entries were made. The types are settled here first, since
// CountRenumbered tells plain from lettered headings by them.
void SettleSceneNumbers(ImportedScript& script)
{
    size_t numbered = 0, headings = 0;
    unsigned first = 0;
    for (const auto& [index, number] : script.SceneNumbers) {
        ScriptRecord& r = script.Records[index];
        if (!IsSceneLike(r.Format.Type) || r.Format.Type == Type::Shot)
            continue;  // retyped since
        if (headings++ == 0)
            first = LeadingNumber(number);
        if (number.empty())
            continue;
        ++numbered;
        // "12A" has its first other character at 2 and becomes a Locked Scene; "12" has none and
        // "A12" has it at 0, so both stay as they are.
        size_t digits = number.find_first_not_of("0123456789");
        if (digits != std::string::npos && digits > 0 && r.Format.Type == Type::SceneHeading)
            r.Format = DefaultFormatOf(Type::LockedScene);
    }
    // Without the test for headings, a script that has none would count as fully numbered, 0 being
    // equal to 0.
    script.ScenesLocked = headings > 0 && numbered == headings;
    // The base is the number before the first scene's: a file starting at 12 gives 11. The range
    // keeps it within the 0 to 255 of a byte; outside it the base is left alone.
    if (script.ScenesLocked && first >= 1 && first <= 256)
        script.SceneNumberBase = static_cast<uint8_t>(first - 1);
    script.RenumberedScenes = script.ScenesLocked ? CountRenumbered(script, first) : uint32_t(numbered);
}

bool InstallImportedScript(const ImportedScript& script, std::string& what)
{
    // A copy is installed, so the imported script stays whole for ImportNotices afterwards.
    std::vector<ScriptRecord> records = script.Records;
    // A file with no elements still gives the script one, a blank action paragraph.
    if (records.empty())
        records.push_back({DefaultFormatOf(Type::Action), PlainNameSuffix, false, " ", nullptr});
    // Nothing below is touched until the records are in, so a refusal leaves the title page and
    // settings as they were.
    if (!InstallScriptRecords(records, what))
        return false;
    // The defaults go in first; set later, they could undo the values taken from the import.
    UseDefaultScriptSettings();
    gTitlePage = script.Page;
    gSettings.ScenesLocked = script.ScenesLocked;
    SceneNumberBase = script.SceneNumberBase;
    NumberScenesAndActs();  // again, with the letters this script excludes
    return true;
}

static std::string Counted(uint32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The sentences come in a fixed order, and a count of zero gives none. Counted supplies the number
// and the matching verb: 1 gives "1 note was", 3 gives "3 notes were".
std::vector<std::string> ImportNotices(const ImportedScript& s)
{
    std::vector<std::string> notices;
    struct Left {
        uint32_t Count;
        const char* One;
        const char* Many;
    } left[] = {{s.Notes, "note was", "notes were"},
                {s.Synopses, "synopsis was", "synopses were"},
                {s.Sections, "section heading was", "section headings were"},
                {s.Boneyards, "passage marked as boneyard was", "passages marked as boneyard were"},
                {s.OtherParts, "part of the file that a script has no place for was", "parts of the file that a script has no place for were"}};
    for (const Left& l : left)
        if (l.Count)
            notices.push_back(Counted(l.Count, l.One, l.Many) + " not imported.");
    if (s.RenumberedScenes)
        notices.push_back(Counted(s.RenumberedScenes, "scene number of the file was", "scene numbers of the file were") +
                          " not kept; Quillmark numbers the scenes in order.");
    if (s.Text.Windows1252)
        notices.push_back("The file is not UTF-8; it was read as Windows-1252.");
    if (s.Text.Approximated)
        notices.push_back(Counted(s.Text.Approximated, "character was", "characters were") +
                          " written in the nearest form the screen shows (such as straight quotes for curly ones).");
    if (s.Text.Replaced)
        notices.push_back(Counted(s.Text.Replaced, "character the screen cannot show was", "characters the screen cannot show were") +
                          " replaced by '?'.");
    if (!s.DividedAt.empty()) {
        std::string lines;
        // At most five lines are named; a sixth and later ones show only as "...", though the
        // count in the sentence includes them.
        for (size_t i = 0; i < s.DividedAt.size() && i < 5; ++i)
            lines += (i ? ", " : "") + std::to_string(s.DividedAt[i]);
        if (s.DividedAt.size() > 5)
            lines += ", ...";
        notices.push_back(Counted(uint32_t(s.DividedAt.size()), "paragraph was", "paragraphs were") + " longer than " +
                          std::to_string(MaxElementText) + " characters and divided at a sentence end (line " + lines + ").");
    }
    return notices;
}

} // namespace qm
