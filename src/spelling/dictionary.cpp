// Hunspell behind the spelling check: finding and loading the dictionary, converting words
// between code page 437 and its encoding, and keeping its answers, since a script uses the same
// words again and again.
#include "spelling/dictionary.h"

#include <hunspell.hxx>
#include <iconv.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "model/settings.h"
#include "platform/cp437.h"

namespace qm {

namespace {

// The loaded dictionary and the converters to and from its encoding (none for UTF-8).
struct LoadedDictionary {
    std::string Name;
    std::string AffixPath;
    std::unique_ptr<Hunspell> Speller;
    // The value iconv_open returns on failure also stands for having no converter, so the
    // destructor closes only what was opened.
    iconv_t ToDictionary = reinterpret_cast<iconv_t>(-1);
    iconv_t FromDictionary = reinterpret_cast<iconv_t>(-1);

    ~LoadedDictionary()
    {
        if (ToDictionary != reinterpret_cast<iconv_t>(-1))
            iconv_close(ToDictionary);
        if (FromDictionary != reinterpret_cast<iconv_t>(-1))
            iconv_close(FromDictionary);
    }
};

std::unique_ptr<LoadedDictionary> Loaded;
std::vector<std::string> Problem;
// Keyed by the word exactly as asked, in code page 437, so "Word" and "word" have separate
// answers. The answers hold for one dictionary only.
std::unordered_map<std::string, bool> Answers;

// The name becomes part of a file path, so a slash or a dot is refused along with every other
// character outside this set.
bool IsDictionaryName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Recording a problem also unloads the dictionary in use, so after a failed change of dictionary
// none is loaded. Answers stays filled, which is why its readers test Loaded as well.
void SetProblem(std::vector<std::string> lines)
{
    Problem = std::move(lines);
    Loaded.reset();
}

// text converted with cd; false when a character has no place in the other encoding.
bool Convert(iconv_t cd, const std::string& text, std::string& out)
{
    // Four output bytes for each input byte, plus four: a word of 3 bytes gets a buffer of 16.
    out.assign(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dest = out.data();
    size_t outLeft = out.size();
    // The call without buffers returns the converter to its initial state, since an earlier
    // conversion may have stopped midway.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &dest, &outLeft) == static_cast<size_t>(-1))
        return false;
    // outLeft is the unused part of the buffer: with 16 bytes and 13 left, the text is cut to the
    // 3 written.
    out.resize(out.size() - outLeft);
    return true;
}

std::string Utf8Of(const std::string& cp437)
{
    std::string out;
    for (char c : cp437)
        AppendUtf8(out, Cp437ToUnicode[static_cast<unsigned char>(c)]);
    return out;
}

// A UTF-8 text in code page 437; false when a character has no place there.
bool Cp437Of(const std::string& utf8, std::string& out)
{
    out.clear();
    // The loop has no step of its own; DecodeUtf8 moves i past each character.
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (DecodeUtf8(utf8, i, cp) == 0)
            return false;
        int c = UnicodeToCp437(cp);
        // Control codes are refused too, so a converted suggestion holds nothing below the space.
        if (c < 32)
            return false;
        out += static_cast<char>(c);
    }
    return true;
}

// Goes by way of UTF-8, which is already the result when there is no converter. Loaded must not be
// null; the callers test it first.
bool ToDictionaryEncoding(const std::string& word, std::string& out)
{
    std::string utf8 = Utf8Of(word);
    if (Loaded->ToDictionary == reinterpret_cast<iconv_t>(-1)) {
        out = std::move(utf8);
        return true;
    }
    return Convert(Loaded->ToDictionary, utf8, out);
}

bool FromDictionaryEncoding(const std::string& word, std::string& out)
{
    std::string utf8;
    if (Loaded->FromDictionary == reinterpret_cast<iconv_t>(-1))
        utf8 = word;
    else if (!Convert(Loaded->FromDictionary, word, utf8))
        return false;
    return Cp437Of(utf8, out);
}

// The first directory holding both files wins; an .aff without its .dic beside it is passed over.
// The error_code overload makes a directory that cannot be read count as a miss instead of
// throwing.
std::string FindAffixFile(const std::string& name)
{
    for (const std::string& dir : DictionaryDirectories()) {
        std::string stem = dir + "/" + name;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(stem + ".aff", ignored) &&
            std::filesystem::is_regular_file(stem + ".dic", ignored))
            return stem + ".aff";
    }
    return {};
}

bool Load(const std::string& name)
{
    if (!IsDictionaryName(name)) {
        SetProblem({"The spelling dictionary '" + name.substr(0, 30) + "' is not a dictionary",
                    "name (such as en_US or en_GB)."});
        return false;
    }
    std::string affix = FindAffixFile(name);
    if (affix.empty()) {
        SetProblem({"No spelling dictionary " + name + " is installed.",
                    "Install one (the Debian package hunspell-en-us, for one)",
                    "or name another in the setting spelling.dictionary."});
        return false;
    }
    // The files are looked for on each call, so a changed setting or DICPATH is noticed, while the
    // same path keeps the loaded dictionary and its answers.
    if (Loaded && Loaded->AffixPath == affix)
        return true;
    auto d = std::make_unique<LoadedDictionary>();
    d->Name = name;
    d->AffixPath = affix;
    // Swaps the four characters of ".aff": "/usr/share/hunspell/en_US.aff" gives
    // "/usr/share/hunspell/en_US.dic".
    std::string words = affix.substr(0, affix.size() - 4) + ".dic";
    d->Speller = std::make_unique<Hunspell>(affix.c_str(), words.c_str());
    std::string encoding = d->Speller->get_dict_encoding();
    if (encoding != "UTF-8" && encoding != "utf-8" && encoding != "UTF8") {
        d->ToDictionary = iconv_open(encoding.c_str(), "UTF-8");
        d->FromDictionary = iconv_open("UTF-8", encoding.c_str());
        // Both directions are needed. If just one opened, the destructor of d closes it on return.
        if (d->ToDictionary == reinterpret_cast<iconv_t>(-1) || d->FromDictionary == reinterpret_cast<iconv_t>(-1)) {
            SetProblem({"The spelling dictionary " + name + " is written in", encoding.substr(0, 30) +
                        ", which this system cannot convert."});
            return false;
        }
    }
    // The new dictionary takes over only after every step has succeeded. The answers must go with
    // the old one, or its verdicts would be given for the new.
    Loaded = std::move(d);
    Problem.clear();
    Answers.clear();
    return true;
}

} // namespace

std::vector<std::string> DictionaryDirectories()
{
    std::vector<std::string> dirs;
    if (const char* path = std::getenv("DICPATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            // Without a colon the whole rest is the last directory. Empty parts are skipped:
            // "/a::/b" gives "/a" and "/b", searched before the system directories.
            size_t colon = rest.find(':');
            std::string_view dir = rest.substr(0, colon);
            if (!dir.empty())
                dirs.emplace_back(dir);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* dir : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
        dirs.emplace_back(dir);
    return dirs;
}

bool DictionaryReady()
{
    return Load(std::string(gSettings.SpellingDictionary.View()));
}

const std::vector<std::string>& DictionaryProblem() { return Problem; }

bool DictionaryKnows(const std::string& word)
{
    // This false is not stored, so it cannot pass for an answer once a dictionary is loaded.
    if (!Loaded)
        return false;
    auto found = Answers.find(word);
    if (found != Answers.end())
        return found->second;
    std::string encoded;
    // A word the dictionary's encoding cannot hold is unknown without asking Hunspell, and that
    // answer is kept as well.
    bool known = ToDictionaryEncoding(word, encoded) && Loaded->Speller->spell(encoded);
    Answers.emplace(word, known);
    return known;
}

bool KnownAnswer(const std::string& word, bool& known)
{
    auto found = Answers.find(word);
    // Leaves known untouched when there is no answer, so callers must look at the return value
    // first.
    if (!Loaded || found == Answers.end())
        return false;
    known = found->second;
    return true;
}

bool DictionaryLoaded() { return Loaded != nullptr; }

std::vector<std::string> DictionarySuggestions(const std::string& word)
{
    std::vector<std::string> shown;
    std::string encoded;
    if (!Loaded || !ToDictionaryEncoding(word, encoded))
        return shown;
    for (const std::string& s : Loaded->Speller->suggest(encoded)) {
        std::string cp437;
        // A suggestion that cannot be converted is dropped alone; the others keep Hunspell's
        // order.
        if (FromDictionaryEncoding(s, cp437))
            shown.push_back(std::move(cp437));
    }
    return shown;
}

void ResetDictionaryState()
{
    Loaded.reset();
    Answers.clear();
    Problem.clear();
}

} // namespace qm
