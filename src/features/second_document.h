// The second document: a second script open beside the first, switched with Ctrl-W. The
// document being edited lives in the editor's state as any script does. The other one is put
// aside whole: its script is written to its work file (DOC1 or DOC2 in the work directory),
// which keeps it should the program not end normally, and kept in memory together with what a
// script file does not hold (which file it belongs to and whether it changed since, its undo
// steps, where the cursor and the window stood).
#pragma once

namespace qm {

// Whether a document is put aside: the writer has the second one open.
bool OtherDocumentOpen();
// Whether the document put aside has changes its own file does not hold.
bool OtherDocumentChanged();
// Puts the open document aside and brings the other one back as it was left (the first time, a
// new and empty script is the second document), for a new editing cycle to show. False, with the
// writer told why and the open document kept as it is, when it cannot be put aside.
bool SwitchDocument();
// Leaves the second document (the writer has settled its changes) and brings the first one back.
// False, with the writer told why and the second document kept, when the first cannot come back.
bool CloseSecondDocument();
// Before the program ends: asks about the unsaved changes of the open document and then of the
// one put aside, which is shown for it. True when the program may end; false when the writer
// stays, in the document the question was about.
bool ConfirmLeavingDocuments();

void ResetSecondDocument();

} // namespace qm
