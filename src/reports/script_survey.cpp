// One walk over the script's pages that gathers its scenes and its speaking characters.
#include "reports/script_survey.h"

#include <algorithm>
#include <map>

#include "model/text_format.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "printing/page_formatter.h"
#include "reports/script_statistics.h"
#include "reports/script_walk.h"

namespace qm {

std::string SpeakerName(const char* text)
{
    // Tildes are dropped and letters put in capitals, so that different spellings of one name are
    // filed together.
    std::string name;
    const PString<255> plain = PlainTextOf(text);
    for (char c : plain.View())
        if (c != '~')
            name += UpperChar(c);
    auto trim = [&] {
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        size_t start = name.find_first_not_of(' ');
        name.erase(0, start == std::string::npos ? name.size() : start);
    };
    trim();
    // The last parenthesis is cut only when something stands before it: "JOHN (V.O.)" becomes
    // "JOHN", but "(V.O.)" alone stays as it is instead of becoming an empty name. The second trim
    // takes off the blank before the parenthesis.
    if (!name.empty() && name.back() == ')')
        if (size_t open = name.rfind('('); open != std::string::npos && open > 0) {
            name.resize(open);
            trim();
        }
    return name;
}

int EighthsOf(int lines)
{
    // Keeps the divisor at 1 or more, whatever page length the settings lead to. With 54 lines to
    // a page, 20 lines give (320 + 54) / 108 = 3 eighths.
    int perPage = ScriptLinesPerPage() > 0 ? ScriptLinesPerPage() : 1;
    int eighths = (lines * 16 + perPage) / (2 * perPage);  // lines * 8 / perPage, rounded half up
    return eighths < 1 ? 1 : eighths;
}

std::string EighthsText(int eighths)
{
    // 11 gives "1 3/8", 8 gives "1" and 3 gives "3/8".
    int whole = eighths / 8, part = eighths % 8;
    if (part == 0)
        return std::to_string(whole);
    std::string fraction = std::to_string(part) + "/8";
    return whole > 0 ? std::to_string(whole) + " " + fraction : fraction;
}

namespace {

// The walk's state: the scene under way and the part of it on the current page, the speech
// under way and who speaks it.
struct Surveyor {
    ScriptSurvey survey;
    // Gives each name its index in survey.Characters. Indexes are kept rather than pointers
    // because the vector may move its elements as it grows.
    std::map<std::string, size_t> characterIndex;
    std::vector<int> lastSceneOf;  // by character: the last scene counted for them, -1 none
    int top = 0, bottom = 0, scenePage = 0;
    int speaker = -1;              // the character whose speech goes on, -1 outside a speech

    // Null until the first scene heading, so what stands before it is measured for no scene.
    SceneFacts* Scene() { return survey.Scenes.empty() ? nullptr : &survey.Scenes.back(); }

    void ClosePagePart()
    {
        if (SceneFacts* s = Scene())
            s->Lines += bottom - top + 1;
    }

    void OpenScene(const PlacedElement& p)
    {
        // Must come before the push_back below, while the last scene in the list is still the one
        // that ends here.
        ClosePagePart();
        SceneFacts s;
        s.Heading = p.Item;
        const Element& e = *p.Item;
        // The number belongs to the group, so the heading takes it only when it is the group's
        // first element.
        s.Number = e.Group && e.Group->FirstElement == &e ? GroupNumberText(*e.Group) : std::string();
        const PString<255> plain = PlainTextOf(p.Text);
        for (char c : plain.View())
            if (c != '~')
                s.Text += c;
        s.Page = *p.Page;
        survey.Scenes.push_back(std::move(s));
        top = p.FirstLine;
        scenePage = p.PageIndex;
    }

    void Measure(const PlacedElement& p)
    {
        if (!Scene())
            return;
        // On a new page, bottom still holds the last line on the old one, so that part is closed
        // before top moves.
        if (p.PageIndex != scenePage) {
            ClosePagePart();
            top = p.FirstLine;
            scenePage = p.PageIndex;
        }
        bottom = p.LastLine;
    }

    // Finds the character or adds one, and makes it the speaker. Characters and lastSceneOf grow
    // together so that one index serves both. The reference returned holds only until another
    // character is added.
    CharacterFacts& Character(const std::string& name)
    {
        auto [it, added] = characterIndex.emplace(name, survey.Characters.size());
        if (added) {
            survey.Characters.push_back({});
            survey.Characters.back().Name = name;
            lastSceneOf.push_back(-1);
        }
        speaker = static_cast<int>(it->second);
        return survey.Characters[it->second];
    }

    void StartSpeech(const PlacedElement& p)
    {
        std::string name = SpeakerName(p.Text);
        if (name.empty()) {
            // A name with nothing in it opens no speech, so the dialogue under it is credited to
            // nobody.
            speaker = -1;
            return;
        }
        CharacterFacts& c = Character(name);
        if (c.Speeches++ == 0) {
            c.FirstPage = *p.Page;
            c.FirstSpeech = p.Item;
        }
        c.LastPage = *p.Page;
        // A speech before the first heading has scene -1: it counts as a speech but in no scene.
        // As scenes only move forward, remembering the last one counted is enough to count each
        // scene once per character.
        int scene = static_cast<int>(survey.Scenes.size()) - 1;
        if (scene >= 0 && lastSceneOf[speaker] != scene) {
            lastSceneOf[speaker] = scene;
            ++c.Scenes;
            survey.Scenes.back().Speakers.push_back(name);
        }
    }

    // A heading opens its scene before it is measured, so its own lines count toward the new
    // scene. Repeated names are measured too, as they take up page lines, but start no new speech.
    // A parenthetical leaves the speaker in place, while an element such as action or a heading
    // ends the speech.
    void Visit(const PlacedElement& p)
    {
        ElementType t = p.Item->Format.Type;
        if (IsSceneHeadingType(t))
            OpenScene(p);
        Measure(p);
        if (p.Repeated)
            return;  // the speech goes on under the name pagination repeated
        if (t == Type::CharacterName)
            StartSpeech(p);
        else if (t == Type::Dialogue && speaker >= 0)
            survey.Characters[speaker].Words += CountWords(p.Text);
        else if (t != Type::Parenthetical)
            speaker = -1;
    }
};

} // namespace

ScriptSurvey SurveyScript()
{
    // The walk takes pages from the breaks already in the script, so these have to be current
    // first.
    BringPaginationUpToDate();
    Surveyor s;
    WalkPlacedElements([&](const PlacedElement& p) { s.Visit(p); });
    // No later heading or page closes the last scene's final part, so it is done here.
    s.ClosePagePart();
    // Sorting breaks the link between characterIndex and the list, so it has to wait until the
    // walk is over.
    std::stable_sort(s.survey.Characters.begin(), s.survey.Characters.end(),
                     [](const CharacterFacts& a, const CharacterFacts& b) {
                         if (a.Speeches != b.Speeches)
                             return a.Speeches > b.Speeches;
                         if (a.Words != b.Words)
                             return a.Words > b.Words;
                         return a.Name < b.Name;
                     });
    // A member of a local is not moved on return by itself; without std::move the whole survey
    // would be copied.
    return std::move(s.survey);
}

} // namespace qm
