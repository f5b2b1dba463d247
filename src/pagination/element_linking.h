// Linking elements into the script and its layout groups, and starting a script afresh.
#pragma once

namespace qm {

// Commits the edit buffer and links a new, empty element of NewElementFormat after the current
// one, in its layout group, and makes it current. Nothing when memory is out.
void InsertElementAfter();
// Takes the current element out of the list and its group and releases it; its predecessor (or,
// for the first, its successor) becomes current. The only element of the script stays.
void UnlinkCurrentElement();
// Starts a script of one empty Action (the list is never empty). Releases any elements first.
void NewScriptList();

} // namespace qm
