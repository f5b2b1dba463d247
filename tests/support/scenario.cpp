// The scenario harness.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "platform/cp437.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "shell/play_report.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace qm::test {

static void ThrowProgramEnded(int16_t code) { throw ProgramEnded{code}; }

KeyScript Keys(std::string_view text)
{
    KeyScript script;
    KeyScriptError error;
    bool parsed = ParseKeyScript(text, script, error);
    EXPECT_TRUE(parsed) << "key script line " << error.Line << ", column " << error.Column << ": " << error.Message;
    return script;
}

Scenario::Scenario() { ResetAllState(); }

Scenario::~Scenario()
{
    OnProgramEnd = nullptr;
    host.reset();
}

// Converts UTF-8 to code page 437 for element texts; characters it lacks become '?'.
static std::string ToCp437(const char* utf8)
{
    std::string in(utf8), out;
    for (size_t i = 0; i < in.size();) {
        char32_t cp = 0;
        if (DecodeUtf8(in, i, cp) == 0) {
            ++i;
            out += '?';
            continue;
        }
        int byte = UnicodeToCp437(cp);
        out += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

static ElementFormat DefaultFormatOf(ElementType type)
{
    ElementFormat f = gSettings.ActionFormat;
    switch (type) {
    case Type::SceneHeading: case Type::Shot: case Type::LockedScene: case Type::LockedScene2:
        f = gSettings.SceneHeadingFormat; break;
    case Type::CharacterName: f = gSettings.CharacterNameFormat; break;
    case Type::Dialogue: f = gSettings.DialogueFormat; break;
    case Type::Parenthetical: f = gSettings.ParentheticalFormat; break;
    case Type::Transition: f = gSettings.TransitionFormat; break;
    case Type::SceneInfo: case Type::LockedSceneInfo: f = gSettings.SceneInfoFormat; break;
    case Type::ActInfo: case Type::NewAct: case Type::Prologue: case Type::EndOfAct: f = gSettings.ActInfoFormat; break;
    case Type::PageBreak: case Type::ForcedPageBreak: case Type::LockedPageBreak: case Type::LockedPageBreak2:
        f = gSettings.ForcedPageBreakFormat; break;
    default: break;
    }
    f.Type = type;
    return f;
}

void Scenario::SetScript(std::initializer_list<std::pair<ElementType, const char*>> elements)
{
    NewScriptList();
    bool first = true;
    for (const auto& [type, text] : elements) {
        if (first) {
            CurrentElement->Format = DefaultFormatOf(type);
            first = false;
        } else {
            NewElementFormat = DefaultFormatOf(type);
            InsertElementAfter();
        }
        ClearEditLine();
        std::string cp437 = ToCp437(text);
        std::memcpy(EditLine, cp437.data(), std::min(cp437.size(), size_t(EditLineSize - 1)));
    }
    CommitEditLine();
    CurrentElement = FirstElement;
    LoadEditLine();
    CursorPos = 0;
    CursorLine = 1;
}

bool Scenario::LoadScript(const char* path) { return OpenScriptFile(path); }

void Scenario::TakeEnd()
{
    if (taken)
        return;
    taken = true;
    rows.clear();
    for (int r = 1; r <= ScreenRows; ++r)
        rows.push_back(ScreenRowText(r));
}

bool Scenario::Run(std::string_view keys, const std::function<void()>& body)
{
    host = std::make_unique<ScriptedHost>(Keys(keys));
    host->Printer.Statuses = PrinterStatuses;
    host->OnKeysUsedUp = [this] { TakeEnd(); };
    taken = false;
    OnProgramEnd = ThrowProgramEnded;
    bool returned = true;
    try {
        body();
    } catch (const ProgramEnded& end) {
        exitCode = end.Code;
        returned = false;
    }
    OnProgramEnd = nullptr;
    tones = host->Tones();
    errorBeeps = host->ErrorBeeps();
    printed = host->Printer.Printed;
    return returned;
}

int Scenario::Play(std::string_view keys)
{
    Run(keys, [this] {
        StartUp();
        MainLoop();
        TakeEnd();
        ShutDown();
    });
    return exitCode;
}

std::string Scenario::Row(int row) const
{
    if (!taken || row < 1 || row > static_cast<int>(rows.size()))
        return ScreenRowText(row);
    return rows[row - 1];
}

std::vector<std::string> Scenario::Elements() const
{
    std::vector<std::string> lines;
    std::istringstream in(ElementListing());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace qm::test
