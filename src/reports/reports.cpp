// The four reports, each laid out as a table from one survey of the script.
#include "reports/reports.h"

#include <map>

#include "model/program_state.h"
#include "reports/scene_location.h"
#include "reports/script_statistics.h"
#include "reports/script_survey.h"

namespace qm {

namespace {

// Picks the wording by the number alone: 1 takes the singular and every other number, 0 included,
// the plural, so 0 gives "0 scenes". The words may be a whole phrase, as in "1 character speaks".
std::string Counted(size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A separator goes in only once the result holds some text, so an empty first item leaves no
// trace: {"", "3"} gives "3", not ", 3". Callers that need a place for an empty item must put
// something in it first.
std::string Joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

// Adds the rounded length of each scene rather than rounding the sum of the lines, so the total
// agrees with the lengths shown in the rows. Since EighthsOf gives at least 1, three one-line
// scenes come to 3/8.
int TotalEighths(const ScriptSurvey& s)
{
    int eighths = 0;
    for (const SceneFacts& scene : s.Scenes)
        eighths += EighthsOf(scene.Lines);
    return eighths;
}

void SceneReport(const ScriptSurvey& s, Report& r)
{
    // Every row below must give its cells in this order. Length and Eighths hold the same value
    // twice, once to read ("1 3/8") and once as a plain number (11) for the CSV alone.
    r.Columns = {{"Scene", false, 5}, {"Page", true, 4},    {"Length", true, 6},
                 {"Eighths", true, 0, true}, {"Heading", false, 28}, {"Characters"}};
    for (const SceneFacts& scene : s.Scenes) {
        int eighths = EighthsOf(scene.Lines);
        r.Rows.push_back({{scene.Number, scene.Page, EighthsText(eighths), std::to_string(eighths), scene.Text,
                           Joined(scene.Speakers)},
                          scene.Heading});
    }
    int eighths = TotalEighths(s);
    // The wording turns on 8 eighths, which make one page: 5 gives "5/8 of a page.", 8 gives "1
    // page." and 11 gives "1 3/8 pages."
    r.Closing.push_back(Counted(s.Scenes.size(), "scene", "scenes") + "; their lengths add up to " +
                        EighthsText(eighths) + (eighths < 8 ? " of a page." : eighths == 8 ? " page." : " pages."));
}

void CharacterReport(const ScriptSurvey& s, Report& r)
{
    r.Columns = {{"Character", false, 24}, {"Speeches", true}, {"Words", true},
                 {"Scenes", true},         {"First page", true}, {"Last page", true}};
    // The totals are taken from the rows themselves, so the closing line covers only speeches that
    // the survey filed under a name, and only words of dialogue.
    uint32_t speeches = 0, words = 0;
    for (const CharacterFacts& c : s.Characters) {
        r.Rows.push_back({{c.Name, std::to_string(c.Speeches), std::to_string(c.Words), std::to_string(c.Scenes),
                           c.FirstPage, c.LastPage},
                          c.FirstSpeech});
        speeches += c.Speeches;
        words += c.Words;
    }
    r.Closing.push_back(Counted(s.Characters.size(), "character speaks", "characters speak") + ": " +
                        Counted(speeches, "speech", "speeches") + ", " + Counted(words, "word", "words") +
                        " of dialogue.");
}

// The locations in the order of their names, each with the scenes set there.
struct Location {
    std::vector<const SceneFacts*> Scenes;
};

// Groups the scenes by the text LocationOf makes of their headings; two headings share a location
// only when those texts are equal. The result points into s.Scenes, so the survey must outlive it
// and its scenes must not be moved meanwhile.
std::map<std::string, Location> LocationsOf(const ScriptSurvey& s)
{
    std::map<std::string, Location> places;
    for (const SceneFacts& scene : s.Scenes) {
        std::string place = LocationOf(scene.Text);
        // Headings that name no place are gathered under one label, so their scenes still count in
        // the report and its totals.
        places[place.empty() ? "(no place named)" : place].Scenes.push_back(&scene);
    }
    return places;
}

void LocationReport(const ScriptSurvey& s, Report& r)
{
    r.Columns = {{"Location", false, 28}, {"Scenes", true}, {"Length", true, 6}, {"Eighths", true, 0, true},
                 {"Scene numbers"}};
    std::map<std::string, Location> places = LocationsOf(s);
    for (const auto& [place, where] : places) {
        // A location's length is the sum of its scenes' rounded lengths, as in the scene report,
        // so both reports add up to the same total.
        int eighths = 0;
        std::vector<std::string> numbers;
        for (const SceneFacts* scene : where.Scenes) {
            eighths += EighthsOf(scene->Lines);
            // A scene without a number is shown as "-", so that the list has one entry for each
            // scene and Joined meets no empty item.
            numbers.push_back(scene->Number.empty() ? "-" : scene->Number);
        }
        // Choosing the row goes to the first scene set there. front() has an element to return
        // because LocationsOf makes an entry only when it adds a scene to it.
        r.Rows.push_back({{place, std::to_string(where.Scenes.size()), EighthsText(eighths), std::to_string(eighths),
                           Joined(numbers)},
                          where.Scenes.front()->Heading});
    }
    r.Closing.push_back(Counted(places.size(), "location", "locations") + " in " +
                        Counted(s.Scenes.size(), "scene", "scenes") + ".");
}

// The running time at a page a minute: "about 95 minutes (1 hour 35 minutes)".
std::string RunningTime(uint32_t pages)
{
    std::string text = "about " + Counted(pages, "minute", "minutes");
    // The hours are added only from 60 pages on, and the minutes after them only when some are
    // left: 120 pages give "about 120 minutes (2 hours)".
    if (pages >= 60)
        text += " (" + Counted(pages / 60, "hour", "hours") +
                (pages % 60 ? " " + Counted(pages % 60, "minute", "minutes") : std::string()) + ")";
    return text;
}

void StatisticsReport(const ScriptSurvey& s, Report& r)
{
    // CountScript does not paginate; it relies on SurveyScript having done so in MakeReport. Its
    // words are those of all the writer's elements, so they can exceed the dialogue words of the
    // character report.
    ScriptCounts c = CountScript();
    r.Columns = {{"Measure"}, {"Value"}};
    // These rows are measures and stand for no place in the script, hence the null.
    auto row = [&](const char* name, std::string value) { r.Rows.push_back({{name, std::move(value)}, nullptr}); };
    row("Pages", std::to_string(c.Pages));
    row("Scenes", std::to_string(c.Scenes));
    row("Locations", std::to_string(LocationsOf(s).size()));
    row("Speaking characters", std::to_string(s.Characters.size()));
    row("Speeches", std::to_string(c.Speeches));
    row("Words", std::to_string(c.Words));
    row("Running time", RunningTime(c.Pages));
    r.Closing.push_back("The running time is reckoned at a page a minute.");
}

} // namespace

std::string_view ReportName(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Scenes: return "Scene Report";
    case ReportKind::Characters: return "Character Report";
    case ReportKind::Locations: return "Location Report";
    case ReportKind::Statistics: return "Script Statistics";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// Surveys the script first, since that brings the pagination up to date for all that follows, then
// lets one function fill in columns, rows and closing lines. The cells are copies, so the survey
// may go at the end; the rows still point at elements of the script, so a report must not be used
// to go to an element that has since been deleted.
Report MakeReport(ReportKind kind)
{
    ScriptSurvey survey = SurveyScript();
    Report r;
    r.Title = std::string(ReportName(kind)) + ": " + std::string(DocumentName.View());
    switch (kind) {
    case ReportKind::Scenes: SceneReport(survey, r); break;
    case ReportKind::Characters: CharacterReport(survey, r); break;
    case ReportKind::Locations: LocationReport(survey, r); break;
    case ReportKind::Statistics: StatisticsReport(survey, r); break;
    }
    return r;
}

} // namespace qm
