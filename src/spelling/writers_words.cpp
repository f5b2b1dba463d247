// The writer's dictionary on disk.
#include "spelling/writers_words.h"

#include <set>
#include <vector>
#include <string_view>

#include "dialogs/dialogs.h"
#include "files/document.h"
#include "model/text_format.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/runtime.h"

namespace qm {

namespace {

// Words are kept as the writer wrote them; the keys they are found by are in capitals.
struct WordList {
    std::set<std::string> Keys;
    std::vector<std::string> Words;

    bool Has(const std::string& word) const { return Keys.count(Key(word)) != 0; }
    bool Add(const std::string& word)
    {
        if (!Keys.insert(Key(word)).second)
            return false;
        Words.push_back(word);
        return true;
    }
    static std::string Key(const std::string& word)
    {
        std::string key = word;
        for (char& c : key)
            c = UpperChar(c);
        return key;
    }
};

// The writer's words as read from the file, each field with its start-up value;
// ResetWritersWords assigns a fresh record.
struct WritersWordsState {
    WordList List;      // the words, in the file's order
    bool Read = false;  // the file was read in this run
};
WritersWordsState Writers;

// The words of the file, one a line; lines that code page 437 cannot show are passed over.
void ReadWritersWords()
{
    Writers.Read = true;
    std::string data;
    if (ReadWholeFile(WritersWordsPath().c_str(), data) != 0)
        return;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        std::string line = data.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string word;
        bool shown = !line.empty();
        for (size_t i = 0; shown && i < line.size();) {
            char32_t cp = 0;
            int c = DecodeUtf8(line, i, cp) ? UnicodeToCp437(cp) : -1;
            shown = c > 32;
            word += static_cast<char>(c);
        }
        if (shown)
            Writers.List.Add(word);
    }
}

std::string WritersWordsText()
{
    std::string out;
    for (const std::string& w : Writers.List.Words) {
        for (char c : w)
            AppendUtf8(out, Cp437ToUnicode[static_cast<unsigned char>(c)]);
        out += '\n';
    }
    return out;
}

std::string DirectoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

} // namespace

std::string WritersWordsPath()
{
    const char* data = GetEnvironment("XDG_DATA_HOME");
    const char* home = GetEnvironment("HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/quillmark/words";
    if (home && home[0])
        return std::string(home) + "/.local/share/quillmark/words";
    return "/tmp/quillmark/words";
}

bool IsWritersWord(const std::string& word)
{
    if (!Writers.Read)
        ReadWritersWords();
    return Writers.List.Has(word);
}

bool AddWritersWord(const std::string& word)
{
    if (IsWritersWord(word) || !Writers.List.Add(word))
        return true;
    std::string path = WritersWordsPath();
    int error = MakeDirectories(DirectoryOf(path).c_str());
    if (error == 0)
        error = WriteFileAtomically(path.c_str(), WritersWordsText());
    if (error != 0) {
        ShowFileFailure("The word could not be added to " + path, error, "It is known until Quillmark ends.");
        return false;
    }
    return true;
}

void ResetWritersWords() { Writers = {}; }

} // namespace qm
