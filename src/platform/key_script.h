// Key scripts: a text that stands for what a writer types, clicks and waits.
//
//   ordinary characters stand for themselves (UTF-8, taken as code page 437);
//   <Enter> <Tab> <Esc> <BS> <Del> <Ins> <Home> <End> <PgUp> <PgDn> <Up> <Down> <Left> <Right>
//   <F1>..<F12> <Space> name keys; <lt> is a literal '<';
//   modifiers come as prefixes in any order: <S-Enter> <C-Left> <A-x> <C-A-h> <C-s>;
//   <Pause> lets one second pass with no key, <Pause:N> N seconds (N may have a fraction);
//   <Pace:MS> sets the time between the keys that follow (<Pace:0>: they are typed ahead);
//   <Click:C,R> and <RClick:C,R> click at screen column C, row R (from 1);
//   <Break> is Ctrl-Break.
// Line breaks are ignored, so a long script can be spread over lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace qm {

struct ScriptStep {
    enum Kind : uint8_t { Key, Pause, Pace, Click, Break };
    Kind What;
    KeyEntry Entry;     // Key: what the keyboard reports
    uint32_t Ms;        // Pause: how long; Pace: time between keys
    uint8_t Column;     // Click: screen cell, 0-based
    uint8_t Row;
    uint8_t Buttons;    // Click: 1 left, 2 right
};

struct KeyScript {
    std::vector<ScriptStep> Steps;
};

// Where and why a key script was refused; line and column count from 1 (columns in characters).
struct KeyScriptError {
    int Line = 0;
    int Column = 0;
    std::string Message;
};

// Parses text into script; false with error filled when the text is malformed (nothing is kept).
bool ParseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error);

} // namespace qm
