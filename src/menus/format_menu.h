// The Format menu's parts: each edits one side of the script's setup and brings the screen and
// the pages up to date after it.
#pragma once

namespace qm {

// The margins, blank lines, spacing and style of one kind of element, applied to the current
// element, to every element of the kind, or as the kind's default.
void EditElementFormats();
// The editor's on/off options and choices, each with a line that says what it does.
void EditOptions();
// Lines per page, the continuation texts, the name extensions and the lists recognition reads.
void EditPageLayout();
// The colour scheme, previewed on the screen as it changes.
void EditColours();
// The title page's fields.
void EditTitlePage();

// Revision marking and its rounds, clearing the marks, locking and unlocking the scene and page
// numbers.
void RevisionsMenu();

// After a change of formats or options: the layout groups, the pages and the window again.
void FollowFormatChange();

} // namespace qm
