// Asking the writer for a file path in a small box with a one-line editor.
#pragma once
#include <string>
#include <string_view>

namespace qm {

// Shows prompt as the box's title with path as the starting text; true with the typed path
// (UTF-8) in path when the writer ends it with Enter; false, path unchanged, on Escape or when
// the text was emptied.
bool AskPath(std::string_view prompt, std::string& path);

// The open script's path with another ending: NAME.scr gives NAME.pdf (Untitled.pdf for a
// script without a file yet).
std::string BesideTheScript(std::string_view ending);
// When a file is at path already, asks the writer whether to replace it; true when the file may
// be written.
bool MayReplaceFile(const std::string& path);

} // namespace qm
