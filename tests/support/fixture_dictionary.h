// A small Hunspell dictionary made by the test in a directory of its own, named in DICPATH and
// in the spelling_dictionary setting, so that the spelling check runs on words the test chose;
// the writer's own words go to a file in the same directory.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/settings.h"
#include "support/private_dir.h"

namespace qm::test {

constexpr const char* FixtureDictionaryName = "qm_fixture";

class FixtureDictionary {
public:
    // The words are written as given, in the dictionary's encoding.
    explicit FixtureDictionary(const std::vector<std::string>& words, const char* encoding = "UTF-8")
    {
        std::ofstream(dir / (std::string(FixtureDictionaryName) + ".aff"))
            << "SET " << encoding << "\nTRY esiaonrtlcdugmfphbyvkwzqjx\n";
        std::ofstream dic(dir / (std::string(FixtureDictionaryName) + ".dic"));
        dic << words.size() << "\n";
        for (const std::string& w : words)
            dic << w << "\n";
        dic.close();
        ::setenv("DICPATH", dir.Path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }
    ~FixtureDictionary()
    {
        ::unsetenv("DICPATH");
        ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
    }
    FixtureDictionary(const FixtureDictionary&) = delete;
    FixtureDictionary& operator=(const FixtureDictionary&) = delete;

    // Makes the fixture the dictionary in force (after the settings were reset).
    static void Use() { gSettings.SpellingDictionary = FixtureDictionaryName; }
    // The writer's words file.
    std::string WordsFile() const { return dir / "data/quillmark/words"; }
    std::string operator/(const std::string& name) const { return dir / name; }

private:
    std::string keptDataHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    PrivateDir dir{"qm-dictionary"};
};

} // namespace qm::test
