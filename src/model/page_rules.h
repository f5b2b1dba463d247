// The rules of a page, chosen as one: the element widths and spacing, the lines of a page and
// how the page ends. "industry" gives the pages the industry's scripts are timed by; "multi-camera"
// the double-spaced dialogue of a multi-camera show; "classic" the program's own older layout.
#pragma once
#include <cstdint>

#include "model/settings.h"

namespace qm {

namespace PageRules {
constexpr uint8_t Industry = 0;
constexpr uint8_t MultiCamera = 1;
constexpr uint8_t Classic = 2;
} // namespace PageRules

// Puts the formats, page length and split settings of `rules` into s, and s.PageRules.
void UsePageRules(Settings& s, uint8_t rules);

// Whether the pages follow the industry's rules (the industry and multi-camera profiles): each
// page holds its lines below the page number, a continued part opens its page without a blank,
// paragraphs and speeches are split only at sentence ends.
bool IndustryPaging();

} // namespace qm
