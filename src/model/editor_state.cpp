// The editor's state between commands.
#include "model/editor_state.h"

namespace qm {

bool ContinuationStale = false;
bool SpellCheckMode = false;
uint8_t DocumentNumber = 0;
char ResumeMode = '*';
bool TypeOver = false;

bool BlockActive = false;
bool BlockForward = false;
uint16_t BlockAnchorPos = 0;
uint16_t BlockEndPos = 0;

Element* ReturnElement = nullptr;
Element* BlockAnchor = nullptr;
Element* BlockMovingEnd = nullptr;
Element* PreviousElement = nullptr;
Element* ContinuationHome = nullptr;
Element* ResumedSpeechName = nullptr;
Element* JoinSuccessor = nullptr;
Element* SplitSourceElement = nullptr;

void ResetEditorState()
{
    ContinuationStale = false;
    SpellCheckMode = false;
    DocumentNumber = 0;
    ResumeMode = '*';
    TypeOver = false;
    BlockActive = false;
    BlockForward = false;
    BlockAnchorPos = 0;
    BlockEndPos = 0;
    for (Element** ref : ElementReferences)
        *ref = nullptr;
}

} // namespace qm
