// Layout groups: the keep-together runs of elements that pages are filled with (a name with its
// speech, a heading with the element it keeps), each carrying a page, scene or act number.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

struct LayoutGroup {
    LayoutGroup* Next;
    LayoutGroup* Prev;
    Element* FirstElement;
    // Lines the group occupies and its number of elements. Wider than a byte, and saturating at
    // 65535, so that a long speech cannot wrap round to a small count.
    uint16_t LineTotal;
    uint16_t ElementCount;
    uint16_t Number;  // number part 0..499 with a letter, as SetGroupNumber/SetGroupLetter pack it
    // The type of the first element when the numbering last gave the group its number;
    // NotNumbered for a record the numbering has not seen.
    ElementType NumberedAs;
};
constexpr ElementType NotNumbered = 0xFF;

// The groups and pagination's cursors over them, each field with its start-up value;
// ResetLayoutGroups assigns a fresh record.
struct LayoutGroupState {
    LayoutGroup* FirstGroup = nullptr;  // the first group; exists while a script is open
    LayoutGroup* LastGroup = nullptr;   // the last group in use
    LayoutGroup* GroupCursor = nullptr; // the group pagination is working on
    Element* ElementCursor = nullptr;   // the element pagination is working on
    // The heap copy of EditLine that repagination restores afterwards, or null. Any step that
    // changes the current element releases it so that it is not restored over a changed element.
    char* EditLineCopy = nullptr;
};
extern LayoutGroupState gLayoutGroups;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr LayoutGroup*& FirstGroup = gLayoutGroups.FirstGroup;
inline constexpr LayoutGroup*& LastGroup = gLayoutGroups.LastGroup;
inline constexpr LayoutGroup*& GroupCursor = gLayoutGroups.GroupCursor;
inline constexpr Element*& ElementCursor = gLayoutGroups.ElementCursor;
inline constexpr char*& EditLineCopy = gLayoutGroups.EditLineCopy;

// What a group built so far can still take in: nothing, the one element a heading keeps, or the
// speech of a Character Name.
enum class GroupRoom : uint8_t { None, KeptElement, Speech };
// The room of a group that opens with an element of type t.
GroupRoom RoomOfOpening(ElementType t);
// Whether an element of type t joins a group with `room` when the groups are built from the
// script; if it does, `room` becomes what the group can take after it.
bool JoinsGroup(GroupRoom& room, ElementType t);

// Builds every group again from the script, numbering the scenes and acts on the way.
void RebuildGroups();
// Brings the groups up to date when they wait for it (GroupsStale): only those around the change
// when the script changed in one place since they were built, else all of them.
void UpdateGroups();
void FitNewElement();
void SplitGroupAt();
void NewGroupAfter();
void NewGroupBefore();
void RemoveNextGroup();
void RemoveNextElement();

// Creates the first group record if there is none (a script is being started or loaded).
void EnsureFirstGroup();
// Takes `removed`, about to be unlinked from the script, out of its group: the group's first
// element moves on to its next member, and a group left empty is removed (the first group
// instead takes over the group after it), so no group names a freed element.
void DropGroupMember(Element* removed);
// The lines an element adds to its group when it is not the group's first: blank lines before
// and its line count.
uint16_t MemberLines(const Element& e);

void ResetLayoutGroups();

} // namespace qm
