// Element formats: the writer picks a kind of element, edits its margins (in inches from the
// paper's left edge, at ten characters an inch), blank lines before, line spacing and style in a
// form, and applies them to the current element, to every element of the kind, or as the kind's
// default for new elements.
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/form.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "menus/element_kinds.h"
#include "menus/format_menu.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

// A screen column is the paper column in tenths of an inch less five.
constexpr int ColumnOffset = 5;
constexpr int FirstColumn = 1, LastColumn = 80;
constexpr int MostBlankLines = 9, MostSpacing = 9;

enum Field : size_t { LeftField, RightField, BlanksField, SpacingField, CapsField, BoldField, UnderlineField, ThirdField };

std::string Inches(uint8_t column)
{
    int tenths = column + ColumnOffset;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Tenths of an inch from "1.5", "2" or "1.50"; -1 when the text is no such number.
int TenthsOf(const std::string& text)
{
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot), part = dot == std::string::npos ? "" : text.substr(dot + 1);
    while (part.size() > 1 && part.back() == '0')
        part.pop_back();
    if (whole.empty() && part.empty())
        return -1;
    if (whole.size() > 2 || part.size() > 1)
        return -1;
    for (char c : whole + part)
        if (c < '0' || c > '9')
            return -1;
    return (whole.empty() ? 0 : std::stoi(whole)) * 10 + (part.empty() ? 0 : part[0] - '0');
}

int NumberOf(const std::string& text)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

bool YesOrNo(const std::string& text, bool& on)
{
    if (text == "y" || text == "Y" || text == "yes" || text == "Yes") {
        on = true;
        return true;
    }
    if (text == "n" || text == "N" || text == "no" || text == "No") {
        on = false;
        return true;
    }
    return false;
}

std::vector<FormField> FieldsOf(const ElementFormat& f)
{
    auto yn = [](bool on) { return std::string(on ? "y" : "n"); };
    std::string inches = "inches (screen column = inches x 10 - 5)";
    return {
        {"Left margin", Inches(f.LeftMargin), 4, inches},
        {"Right margin", Inches(f.RightMargin), 4, inches},
        {"Blank lines before", std::to_string(SpacingTens(f)), 2, "0 to 9"},
        {"Line spacing", std::to_string(SpacingUnits(f)), 2, "1 single, 2 double, ... 9"},
        {"Capitals", yn(HasCaps(f.StyleCode)), 3, "y or n"},
        {"Bold", yn(HasStyleB(f.StyleCode)), 3, "y or n"},
        {"Underline", yn(HasStyleU(f.StyleCode)), 3, "y or n"},
        {"Italics", yn(HasStyleY(f.StyleCode)), 3, "y or n"},
    };
}

// Reads the form into f; the fault when a value is out of its range.
FormFault ReadFields(const std::vector<FormField>& fields, ElementFormat& f)
{
    const std::string range = "from " + Inches(FirstColumn) + " to " + Inches(LastColumn) + " inches, in tenths";
    int left = TenthsOf(fields[LeftField].Value) - ColumnOffset, right = TenthsOf(fields[RightField].Value) - ColumnOffset;
    if (left < FirstColumn || left > LastColumn)
        return {"The left margin must be " + range + ", such as 1.5.", LeftField};
    if (right < FirstColumn || right > LastColumn)
        return {"The right margin must be " + range + ", such as 7.5.", RightField};
    if (left > right)
        return {"The left margin must not lie right of the right margin.", LeftField};
    int blanks = NumberOf(fields[BlanksField].Value), spacing = NumberOf(fields[SpacingField].Value);
    if (blanks < 0 || blanks > MostBlankLines)
        return {"The blank lines before must be a number from 0 to 9.", BlanksField};
    if (spacing < 1 || spacing > MostSpacing)
        return {"The line spacing must be a number from 1 (single) to 9.", SpacingField};
    bool style[4] = {};
    const char* names[4] = {"Capitals", "Bold", "Underline", "Italics"};
    for (size_t i = 0; i < 4; ++i)
        if (!YesOrNo(fields[CapsField + i].Value, style[i]))
            return {std::string(names[i]) + " must be y or n.", CapsField + i};
    f.LeftMargin = uint8_t(left);
    f.RightMargin = uint8_t(right);
    f.Spacing = uint8_t(blanks * 10 + spacing);
    f.StyleCode = 0;
    if (style[0])
        AddCaps(f);
    if (style[1])
        AddStyleB(f);
    if (style[2])
        AddStyleU(f);
    if (style[3])
        AddStyleY(f);
    return {};
}

// The element's layout takes the format; its type (a locked heading stays locked) is its own.
void Give(Element& e, const ElementFormat& f)
{
    ElementType type = e.Format.Type;
    e.Format = f;
    e.Format.Type = type;
}

// Whether e is of the kind: a Dialogue after another Dialogue is the follow-on kind.
bool OfKind(const Element& e, const ElementKind& kind)
{
    const ElementKind* own = KindOf(e);
    if (!own)
        return false;
    if (kind.Kind != Type::Dialogue)
        return own == &kind;
    bool follows = e.Prev && e.Prev->Format.Type == Type::Dialogue;
    return own->Kind == Type::Dialogue && follows == !kind.Choosable;
}

int ChooseKind()
{
    for (int i = 0; i < ElementKindCount; ++i)
        MessageLines[1 + i] = ElementKinds[i].Name;
    MessageLines[1 + ElementKindCount].Clear();
    int initial = 0;
    for (int i = 0; i < ElementKindCount; ++i)
        if (OfKind(*CurrentElement, ElementKinds[i]))
            initial = i;
    uint16_t chosen = PickList(&MessageLines[1], 349, 30, 3, "Element Formats", 0, uint8_t(initial));
    return chosen >= 1 && chosen <= ElementKindCount ? chosen - 1 : -1;
}

enum ApplyTo : uint16_t { ThisElement = 1, EveryElement, DefaultOnly, EveryAndDefault };

uint16_t ChooseWhere(const ElementKind& kind)
{
    std::string name = kind.Name;
    SetMessage({"~This element", "~Every " + name, "The ~default for new elements", "Every one ~and the default"});
    return PickList(&MessageLines[1], 349, 30, 3, "Apply To", 0, 0);
}

} // namespace

void EditElementFormats()
{
    int index = ChooseKind();
    if (index < 0)
        return;
    const ElementKind& kind = ElementKinds[index];
    ElementFormat f = OfKind(*CurrentElement, kind) ? CurrentElement->Format : gSettings.*kind.Default;
    std::vector<FormField> fields = FieldsOf(f);
    ElementFormat edited = f;
    if (!RunForm(std::string(kind.Name) + " Format", fields,
                 [&](const std::vector<FormField>& values) { return ReadFields(values, edited); }))
        return;
    uint16_t where = ChooseWhere(kind);
    if (where == 0)
        return;
    if (where == ThisElement) {
        if (!OfKind(*CurrentElement, kind)) {
            TellWriter("The cursor is not in a " + std::string(kind.Name) + ", so the format was not given to it.");
            return;
        }
        Give(*CurrentElement, edited);
    }
    if (where == EveryElement || where == EveryAndDefault)
        for (Element* e = FirstElement; e; e = e->Next)
            if (OfKind(*e, kind))
                Give(*e, edited);
    if (where == DefaultOnly || where == EveryAndDefault) {
        ElementType type = (gSettings.*kind.Default).Type;
        gSettings.*kind.Default = edited;
        (gSettings.*kind.Default).Type = type;
    }
    FollowFormatChange();
    // Repagination gives every heading its default blank lines back, so a change made to headings
    // alone would be lost at the next pause: say so rather than let it vanish.
    bool headings = IsSceneLike(kind.Kind);
    bool defaultKept = where == ThisElement || where == EveryElement;
    if (headings && defaultKept && SpacingTens(edited) != SpacingTens(gSettings.*kind.Default))
        TellWriter("A heading's blank lines before always come from its default format: choose "
                   "\"Every one and the default\" to change them.");
}

} // namespace qm
