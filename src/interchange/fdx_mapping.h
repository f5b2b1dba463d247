// The vocabulary FDX reading and writing share: Final Draft's paragraph types for the script's
// element types and back, the styles of a text run, and this program's own attributes.
#pragma once
#include <string_view>

#include "model/element.h"

namespace qm {

// The attribute that names an element's type where Final Draft's paragraph type is not it, and
// the one that names a locked page break on the paragraph after it.
constexpr const char* OwnTypeAttribute = "QuillmarkType";
constexpr const char* OwnBreakAttribute = "QuillmarkPageBreak";
// The attribute that says which field of the title page a title page paragraph belongs to.
constexpr const char* OwnFieldAttribute = "QuillmarkField";
// The attribute that gives the key of a title page entry no field holds.
constexpr const char* OwnEntryAttribute = "QuillmarkEntry";

// Final Draft's paragraph type for an element type; exact is false when it only comes near.
std::string_view FdxTypeOf(ElementType t, bool& exact);
// The element type for a Final Draft paragraph: its own attribute when it names a type, else
// the nearest type for Final Draft's (an Action centred is a Title).
ElementType ElementTypeOfFdx(std::string_view fdxType, std::string_view ownType, std::string_view alignment);

// Style bits of a text run.
enum FdxStyle : unsigned { FdxBold = 1, FdxItalic = 2, FdxUnderline = 4 };
// "Bold+Italic+Underline" and back (other styles, such as AllCaps, are passed over).
unsigned FdxStylesOf(std::string_view style);
std::string FdxStyleText(unsigned styles);

} // namespace qm
