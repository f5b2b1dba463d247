// Fountain, the plain-text screenplay format: reading a Fountain file into a script and writing
// the open script as Fountain that reads back to the same script.
#pragma once
#include <string>
#include <string_view>

#include "interchange/imported_script.h"

namespace qm {

// Reads a Fountain file (UTF-8, or Windows-1252). False, with the line and the fault, only
// when the file cannot be read as text; any text is a Fountain script.
bool ImportFountain(std::string_view bytes, ImportedScript& script, ImportFault& fault);

// The open script as Fountain (UTF-8). Types Fountain has no syntax for carry a note naming
// the type, "[[Quillmark: Scene Info]]", which other programs pass over.
std::string ExportFountain();

// The note that names an element's type where Fountain's syntax cannot.
constexpr std::string_view FountainTypeNotePrefix = "Quillmark:";

} // namespace qm
