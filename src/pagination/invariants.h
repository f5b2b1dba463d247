// A check of the whole script model, for tests and the fuzz driver: it names the first broken
// invariant, or returns an empty string when all hold.
#pragma once

#include "model/pstring.h"

namespace qm {

struct Element;

// Checks the element list (links both ways, first and last, exactly one element without text and
// it is the current one, text lengths, committed texts never empty and without trailing blanks,
// page-break texts, Character Names in capitals) and the layout groups (links, every element in a
// group of the list, each group one unbroken run that starts at its first element). With
// `exactTotals`, also that each group's element count and line total match its members: they do
// right after the groups are built or fitted, but not once an element's line count has changed.
PString<255> CheckScriptInvariants(bool exactTotals = false);

// What holds between two commands: all of the above, the layout groups left out while they wait
// to be rebuilt (GroupsStale).
PString<255> CheckInvariantsBetweenCommands();

// Stops the program, naming the difference, unless the layout groups from `first` up to `end`
// (null for the script's end) are exactly those a build of all of them from the script makes and
// every scene and act is numbered as the numbering gives; debug and sanitizer builds check each
// build of the groups around a change with it.
void CheckRegroupedAsBuilt(const Element* first, const Element* end);

// Debug and sanitizer builds check the invariants after every command; release builds do not.
#ifdef NDEBUG
constexpr bool InvariantsCheckedAfterCommands = false;
#else
constexpr bool InvariantsCheckedAfterCommands = true;
#endif

} // namespace qm
