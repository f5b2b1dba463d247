// A list of pages as the writer types it: "3-7, 12A", single pages and ranges, each page by its
// number and, on locked pages, its letter. A range holds every page between its ends, lettered
// pages included ("12-13" holds 12, 12A, 12B and 13).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct PageKey {
    uint16_t Number = 0;
    char Letter = ' ';  // ' ' for a page without a letter
    auto operator<=>(const PageKey&) const = default;
};

struct PageSpan {
    PageKey From, To;
};

// Reads a page list; false with the fault in the writer's words. An empty text is a list of
// no spans, which the printing takes for every page.
bool ReadPageList(std::string_view text, std::vector<PageSpan>& spans, std::string& fault);
// A page number as the pages carry it ("12", "12A"); false when it is not one.
bool ReadPageKey(std::string_view text, PageKey& key);
bool PageListHolds(const std::vector<PageSpan>& spans, std::string_view pageNumber);

} // namespace qm
