// Finding, and replacing, the words of a code page 437 text.
#include "spelling/text_words.h"

#include <cstring>
#include <vector>

#include "model/format_codes.h"

namespace qm {

bool IsWordLetter(char ch)
{
    // Code page 437 keeps its accented letters above 0x7F, where a signed char is negative, so the
    // ranges are compared unsigned.
    unsigned char c = static_cast<unsigned char>(ch);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x80 && c <= 0x9A) || (c >= 0xA0 && c <= 0xA5) ||
           c == 0xE1;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
static bool IsWordChar(char c) { return IsWordLetter(c) || IsDigit(c); }
static bool IsJoiner(char c) { return c == '\'' || c == '-'; }

// The first character from k on that is not a marker byte.
static char NextNonMarker(const char* text, uint16_t k)
{
    // The terminating zero ends the loop and is returned itself; as it is no word character,
    // RunEnd refuses a joiner that nothing but markers follow.
    while (text[k] && IsMarkerByte(text[k]))
        ++k;
    return text[k];
}

// The run of word characters that starts at `start`, with markers and single joiners between
// them; returns the index of its last word character.
static uint16_t RunEnd(const char* text, uint16_t start)
{
    // This moves at word characters alone, so a trailing marker or joiner stays outside the run.
    // "half-bold" is one run, while "wait--no" ends at the t, because the first hyphen is followed
    // by another.
    uint16_t last = start;
    bool joinerPending = false;
    for (uint16_t k = static_cast<uint16_t>(start + 1); text[k]; ++k) {
        char c = text[k];
        if (IsWordChar(c)) {
            last = k;
            joinerPending = false;
        } else if (IsMarkerByte(c)) {
            continue;
        } else if (IsJoiner(c) && !joinerPending && IsWordChar(NextNonMarker(text, static_cast<uint16_t>(k + 1)))) {
            joinerPending = true;
        } else {
            break;
        }
    }
    return last;
}

bool NextTextWord(const char* text, uint16_t from, TextWord& word)
{
    uint16_t length = static_cast<uint16_t>(std::strlen(text));
    uint16_t i = from;
    while (i < length) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        uint16_t last = RunEnd(text, i);
        bool hasDigit = false;
        word.Text.clear();
        for (uint16_t k = i; k <= last; ++k) {
            if (IsMarkerByte(text[k]))
                continue;
            hasDigit = hasDigit || IsDigit(text[k]);
            word.Text += text[k];
        }
        if (!hasDigit) {
            word.From = i;
            word.To = static_cast<uint16_t>(last + 1);
            return true;
        }
        // Going on behind the whole run keeps the A of "12A" from being found as a word of its
        // own.
        i = static_cast<uint16_t>(last + 1);
    }
    return false;
}

bool TextWordAt(const char* text, uint16_t index, TextWord& word)
{
    TextWord w;
    uint16_t from = 0;
    // In "cat dog", index 3 gives cat, whose To is 3, and index 4 gives dog. A word starting past
    // the index ends the search and leaves the caller's word as it was.
    while (NextTextWord(text, from, w) && w.From <= index) {
        if (index <= w.To) {
            word = w;
            return true;
        }
        from = w.To;
    }
    return false;
}

bool ReplaceTextWord(char* text, uint16_t capacity, const TextWord& word, const std::string& replacement)
{
    // Each marker inside the word, with the number of characters before it.
    struct Kept {
        size_t Before;
        char Byte;
    };
    std::vector<Kept> markers;
    size_t characters = 0;
    for (uint16_t k = word.From; k < word.To; ++k) {
        if (IsMarkerByte(text[k]))
            markers.push_back({characters, text[k]});
        else
            ++characters;
    }
    std::string middle;
    size_t m = 0;
    // The loop takes one step past the last character to put in the markers still left: one that
    // stood after 4 letters of "there" comes behind a shorter "the".
    for (size_t i = 0; i <= replacement.size(); ++i) {
        while (m < markers.size() && (markers[m].Before == i || (i == replacement.size() && markers[m].Before > i)))
            middle += markers[m++].Byte;
        if (i < replacement.size())
            middle += replacement[i];
    }
    size_t length = std::strlen(text);
    size_t newLength = length - (word.To - word.From) + middle.size();
    // The added 1 is for the terminating zero; a refusal leaves the text unchanged.
    if (newLength + 1 > capacity)
        return false;
    // The tail, with its terminating zero, moves before the new word is copied, since a longer
    // word would overwrite its start. The two ranges can overlap, hence memmove.
    std::memmove(text + word.From + middle.size(), text + word.To, length - word.To + 1);
    std::memcpy(text + word.From, middle.data(), middle.size());
    return true;
}

} // namespace qm
