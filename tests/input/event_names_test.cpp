// Input events named as the manual writes keys, from the codes the keyboard gives.
#include <gtest/gtest.h>

#include "input/event_names.h"

namespace qm {
namespace {

// Codes without a name of their own still have to give text: 0x9901 falls back to its high byte in
// hex, "key 99h", and zero gives "no key".
TEST(EventNames, EveryKindOfEventHasTheNameTheManualUses)
{
    // The low byte tells apart codes that share a high byte: 0x0D00 is Enter, 0x0D01 Shift+Enter.
    // With 0 the high byte is the character, so 0x6100 is 'a' (61h).
    struct Case {
        InputEvent event;
        const char* name;
    } cases[] = {
        {0x6100, "'a'"},           {0x2000, "' '"},          {0xE100, "character E1h"},
        {0x0500, "Ctrl+E"},        {0x1F00, "Ctrl+_"},       {0x0A00, "Ctrl+Enter"},
        {0x0D00, "Enter"},         {0x1B00, "Esc"},          {0x0D01, "Shift+Enter"},
        {0x3B01, "F1"},            {0x4401, "F10"},          {0x5401, "Shift+F1"},
        {0x5D01, "Shift+F10"},     {0x5E01, "Ctrl+F1"},      {0x6501, "Ctrl+F8"},
        {0x6801, "Alt+F1"},        {0x6A01, "Alt+F3"},       {0x7101, "Alt+F10"},
        {0x1E01, "Alt+A"},         {0x2301, "Alt+H"},        {0x2C01, "Alt+Z"},
        {0x8001, "Alt+9"},         {0x8201, "Alt+-"},        {0x7501, "Ctrl+End"},
        {0x7701, "Ctrl+Home"},     {0xFFFF, "Ctrl+Break"},   {0xFFFD, "Shift+Delete"},
        {0x9901, "key 99h"},       {0x0000, "no key"},
    };
    // A mismatch doesn't stop the loop, so one run reports every wrong name, with its code in hex
    // (F1 as 3b01) to find the row.
    for (const Case& c : cases)
        EXPECT_EQ(EventName(c.event), c.name) << std::hex << c.event;
}

} // namespace
} // namespace qm
