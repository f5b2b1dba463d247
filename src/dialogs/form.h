// A form: a box of labelled fields the writer fills in. Tab or Down goes to the next field,
// Shift+Tab or Up to the one before; typing adds to the field (the first character typed in a
// field just entered replaces its value), Backspace takes the last character away; Enter accepts (after the form's check), Escape cancels. A value the check refuses is
// named in a message box and the form comes back on that field, nothing lost.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct FormField {
    std::string Label;  // shown before the field
    std::string Value;  // code page 437 text, edited in place
    uint8_t Width;      // the most characters the field takes
    std::string Note;   // shown after the field: the unit or the values allowed
};

// What is wrong with the values, with the field at fault; an empty text when they are sound.
struct FormFault {
    std::string Text;
    size_t Field = 0;
};
using FormCheck = std::function<FormFault(const std::vector<FormField>&)>;

// Shows the form until the writer accepts sound values (true) or cancels (false). The screen
// under the box is given back, and the script window is to be redrawn.
bool RunForm(std::string_view title, std::vector<FormField>& fields, const FormCheck& check);

} // namespace qm
