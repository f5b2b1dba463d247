// Putting the virtual PC back to its power-on state.
#include "platform/platform_state.h"

#include "platform/end_signals.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/printer_port.h"
#include "platform/runtime.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

void ResetPlatformState()
{
    ResetVideo();
    ResetTextConsole();
    ResetKeyboard();
    ResetMouseDriver();
    ResetRuntime();
    ResetPrinterPorts();
    OnEndSignal = nullptr;
}

} // namespace qm
