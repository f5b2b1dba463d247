// What a printed page carries besides the script: the page number at the top right, the header
// text, the revision's name and date on a page with revised lines, and "CONTINUED" where a scene
// runs on across the page break.
#pragma once
#include "printing/printed_page.h"

namespace qm {

struct PageFurniture {
    bool FirstPage;       // the script's first page: no number unless the settings ask for one
    bool SceneContinued;  // the page opens in the middle of a scene that began before it
    bool SceneContinues;  // the page's last scene runs on to the next page
};

void AddPageFurniture(PrintedPage& page, const PageFurniture& furniture);

// The paper column (from 0) of screen column c.
constexpr int PaperColumn(int screenColumn) { return screenColumn + 5; }

} // namespace qm
