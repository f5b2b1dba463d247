// Final Draft's FDX, the XML exchanged by studios and productions: reading an FDX file into a
// script and writing the open script as an FDX that reads back to the same script.
#pragma once
#include <string>
#include <string_view>

#include "interchange/imported_script.h"

namespace qm {

// Reads an FDX file. False, with the line and the fault, when it is not well-formed XML, not a
// Final Draft script, or not UTF-8 (or Windows-1252) text.
bool ImportFdx(std::string_view bytes, ImportedScript& script, ImportFault& fault);

// The open script as FDX (UTF-8). Each element has the nearest of Final Draft's paragraph types;
// where that is not its own type, the paragraph names it in the attribute QuillmarkType, which
// other programs pass over.
std::string ExportFdx();

} // namespace qm
