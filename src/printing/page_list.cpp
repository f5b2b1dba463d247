// Reading the list of pages to print.
#include "printing/page_list.h"

#include "model/text_format.h"

namespace qm {

// Turns typed page text into keys that can be compared, and tests a page's number against spans of
// them. A list is cut at its commas and each item at its first dash, and the pieces go through the
// same key reader that later reads the number being tested, so both sides follow one rule. Reading
// stops at the first bad item, leaving in spans whatever came before it.
bool ReadPageKey(std::string_view text, PageKey& key)
{
    text = WithoutOuterBlanks(text);
    size_t n = 0;
    unsigned number = 0;
    // Five digits are enough for 65535 and cannot overflow number; a sixth digit stays unread and
    // fails the letter test below.
    while (n < text.size() && text[n] >= '0' && text[n] <= '9' && n < 5)
        number = number * 10 + unsigned(text[n++] - '0');
    if (n == 0 || number > 65535)
        return false;
    key.Number = static_cast<uint16_t>(number);
    key.Letter = ' ';
    if (n == text.size())
        return true;
    char c = text[n];
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (n + 1 != text.size() || c < 'A' || c > 'Z')
        return false;
    key.Letter = c;
    return true;
}

bool ReadPageList(std::string_view text, std::vector<PageSpan>& spans, std::string& fault)
{
    spans.clear();
    if (WithoutOuterBlanks(text).empty())
        return true;
    for (;;) {
        size_t comma = text.find(',');
        std::string_view item = WithoutOuterBlanks(text.substr(0, comma));
        size_t dash = item.find('-');
        PageSpan span;
        bool good = ReadPageKey(item.substr(0, dash), span.From);
        // A single page is a span from itself to itself. "12-" reads an empty second key and is
        // refused.
        span.To = span.From;
        if (good && dash != std::string_view::npos)
            good = ReadPageKey(item.substr(dash + 1), span.To);
        if (!good) {
            fault = item.empty() ? "A page is missing between two commas." :
                                   "\"" + std::string(item) + "\" is not a page or a range of pages (such as 3-7 or 12A).";
            return false;
        }
        if (span.To < span.From) {
            fault = "The range " + std::string(item) + " runs backwards.";
            return false;
        }
        spans.push_back(span);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

bool PageListHolds(const std::vector<PageSpan>& spans, std::string_view pageNumber)
{
    PageKey key;
    if (!ReadPageKey(pageNumber, key))
        return false;
    // The blank letter sorts before A, so 12 < 12A < 13: the span 12-13 holds 12A, and 3-12 does
    // not.
    for (const PageSpan& s : spans)
        if (s.From <= key && key <= s.To)
            return true;
    return false;
}

} // namespace qm
