// The marked block: starting and ending the marking, writing the block to a text file, and
// deleting it from the script.
#include <cstring>
#include <string>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "edit_commands/marked_block.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/element_linking.h"
#include "platform/file_store.h"

namespace qm {

void ToggleBlockMarking()
{
    if (BlockActive) {
        BlockActive = false;
        BlockAnchor = BlockMovingEnd = nullptr;
        BlockAnchorPos = BlockEndPos = 0;
    } else {
        BlockActive = true;
        BlockForward = true;
        BlockAnchor = BlockMovingEnd = CurrentElement;
        BlockAnchorPos = BlockEndPos = BlockLimitPos = CursorPos;
    }
    ScreenStale = 1;
}

static void ReportWriteFailure(const std::string& path, int error)
{
    SetMessage({"Unable to write the block to", ShownPath(path, 65), ErrorText(error)});
    ShowMessage(MessageKind::Notice, "");
}

void WriteBlockToFile(uint8_t)
{
    std::string path = WorkDirectory.Empty() ? std::string() : std::string(WorkDirectory.View()) + "/";
    path += BlockFileName.View();
    // A script opened from the block's file is never written over with a block.
    if ((ScriptPath[0] && SameFile(ScriptPath, path)) || OtherDocumentHolds(path.c_str())) {
        SetMessage({"The block was not written:", ShownPath(AbsolutePath(path), 65),
                    "is the file of an open script."});
        ShowMessage(MessageKind::Notice, "");
        return;
    }
    int error = WriteFileAtomically(path.c_str(), BlockAsText());
    if (error != 0)
        ReportWriteFailure(path, error);
    else
        ShowNote({"The block was written to", ShownPath(AbsolutePath(path), NoteRoom)});
}

// Makes e the current element, as every move between elements is made.
static void EnterElement(Element* e, uint8_t trace)
{
    if (CurrentElement == e && !e->Text)
        return;  // already current, its text in EditLine
    CommitEditLine();
    TraceCode = trace;
    CurrentElement = e;
    LoadEditLine();
}

// Removes the elements after `first` up to and including `last`.
static void RemoveElementsAfter(Element* first, Element* last)
{
    bool done = false;
    while (!done && first->Next) {
        Element* e = first->Next;
        done = e == last;
        EnterElement(e, Trace::BlockCutInside);
        UnlinkCurrentElement();
    }
}

void BlockDelete()
{
    BlockSpan span = CurrentBlockSpan();
    BlockActive = false;
    BlockAnchor = BlockMovingEnd = nullptr;
    if (IsPageBreak(span.First->Format.Type) && span.First != span.Last) {
        // A page break at the start goes whole; the cut starts in the element after it.
        Element* next = span.First->Next;
        EnterElement(span.First, Trace::BlockCut);
        UnlinkCurrentElement();
        span.First = next;
        span.FirstPos = 0;
    }
    std::string tail;
    if (span.First != span.Last && !IsPageBreak(span.Last->Format.Type)) {
        const char* lastText = BlockElementText(span.Last);
        uint16_t length = LengthOfText(lastText);
        if (span.LastPos < length)
            tail.assign(lastText + span.LastPos, length - span.LastPos);
    }
    Element* keepLast = nullptr;  // the last element, kept when joining would make the text too long
    if (span.First != span.Last && span.FirstPos + tail.size() > MaxElementText)
        keepLast = span.Last;
    if (keepLast) {
        EnterElement(keepLast, Trace::BlockCut);
        ClearEditLine();
        std::memcpy(EditLine, tail.data(), tail.size());
        tail.clear();
        if (span.First->Next != keepLast)
            RemoveElementsAfter(span.First, keepLast->Prev);
    } else if (span.First != span.Last) {
        RemoveElementsAfter(span.First, span.Last);
    }
    EnterElement(span.First, Trace::BlockCut);
    uint16_t length = LengthOfText(EditLine);
    uint16_t cutEnd = span.First == span.Last ? span.LastPos : length;
    if (cutEnd > length)
        cutEnd = length;
    uint16_t cutStart = span.FirstPos < cutEnd ? span.FirstPos : cutEnd;
    std::memmove(EditLine + cutStart, EditLine + cutEnd, length - cutEnd + 1u);
    length = static_cast<uint16_t>(length - (cutEnd - cutStart));
    std::memcpy(EditLine + length, tail.data(), tail.size());
    EditLine[length + tail.size()] = '\0';
    CursorPos = cutStart;
    CursorLine = 1;
    DrawElement(false);
    PagesStale = GroupsStale = ScreenStale = 1;
    AfterTextChange(1);
}

} // namespace qm
