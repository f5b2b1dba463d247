// What the reports are made from, gathered in one walk over the paginated script: each scene
// with its number, page, length and the characters who speak in it, and each speaking character
// with the speeches, words, scenes and pages of their part.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/element.h"

namespace qm {

struct SceneFacts {
    Element* Heading;
    std::string Number;                 // as printed ("12", "12A"); empty when it has none
    std::string Text;                   // the heading without its marker bytes
    std::string Page;                   // the page the heading stands on
    int Lines = 0;                      // page lines from the heading to the scene's last line
    std::vector<std::string> Speakers;  // the characters who speak in it, in the order they first do
};

struct CharacterFacts {
    std::string Name;                   // in capitals, without an extension such as (V.O.)
    uint32_t Speeches = 0;
    uint32_t Words = 0;                 // the words of their dialogue (not of parentheticals)
    uint32_t Scenes = 0;                // the scenes they speak in
    std::string FirstPage, LastPage;    // the pages of their first and last speech
    Element* FirstSpeech = nullptr;     // the character name that opens their first speech
};

struct ScriptSurvey {
    std::vector<SceneFacts> Scenes;
    std::vector<CharacterFacts> Characters;  // by speeches, most first (then words, then name)
};

// Surveys the open script, bringing its pagination up to date first.
ScriptSurvey SurveyScript();

// A character's name as the reports file it: the text in capitals, without marker bytes and
// without an extension in parentheses at its end ("JOHN (V.O.)" is JOHN).
std::string SpeakerName(const char* text);

// A length of page lines in eighths of a page, rounded to the nearest and at least one.
int EighthsOf(int lines);
// Eighths as a production writes them: "3/8", "1", "1 3/8".
std::string EighthsText(int eighths);

} // namespace qm
