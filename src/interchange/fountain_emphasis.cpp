// Fountain emphasis to style switches and back.
#include "interchange/fountain_emphasis.h"

#include <vector>

#include "model/format_codes.h"

namespace qm {

namespace {

// The styles a marker switches.
enum Style : unsigned { Italic = 1, Bold = 2, Underline = 4 };

// A run of marker characters: one to three asterisks, or one underscore.
struct Run {
    size_t At;
    size_t Length;
    unsigned Styles;
    bool CanOpen;   // a character other than a blank follows it
    bool CanClose;  // a character other than a blank comes before it
};

bool IsEscape(std::string_view s, size_t i)
{
    return s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '*' || s[i + 1] == '_');
}

std::vector<Run> RunsOf(std::string_view s)
{
    std::vector<Run> runs;
    for (size_t i = 0; i < s.size();) {
        if (IsEscape(s, i)) {
            i += 2;
            continue;
        }
        if (s[i] != '*' && s[i] != '_') {
            ++i;
            continue;
        }
        size_t n = 1;
        if (s[i] == '*')
            while (i + n < s.size() && s[i + n] == '*' && n < 3)
                ++n;
        unsigned styles = s[i] == '_' ? unsigned(Underline) : n == 1 ? unsigned(Italic) : n == 2 ? unsigned(Bold) : unsigned(Bold | Italic);
        bool canOpen = i + n < s.size() && s[i + n] != ' ';
        bool canClose = i > 0 && s[i - 1] != ' ';
        runs.push_back({i, n, styles, canOpen, canClose});
        i += n;
    }
    return runs;
}

void AppendSwitches(std::string& out, unsigned styles, bool on)
{
    if (on) {
        if (styles & Bold) out += static_cast<char>(SwitchStyleBOn);
        if (styles & Italic) out += static_cast<char>(SwitchStyleYOn);
        if (styles & Underline) out += static_cast<char>(SwitchStyleUOn);
    } else {
        if (styles & Underline) out += static_cast<char>(SwitchStyleUOff);
        if (styles & Italic) out += static_cast<char>(SwitchStyleYOff);
        if (styles & Bold) out += static_cast<char>(SwitchStyleBOff);
    }
}

// The marker characters for styles: '*' for italics, "**" for bold, '_' for underline.
const char* MarkerOf(unsigned style) { return style == Bold ? "**" : style == Italic ? "*" : "_"; }

} // namespace

std::string SwitchesFromEmphasis(std::string_view s)
{
    std::vector<Run> runs = RunsOf(s);
    // What each run opens and closes; a run that does neither is the characters themselves.
    std::vector<unsigned> opens(runs.size(), 0), closes(runs.size(), 0);
    unsigned open = 0;
    size_t opener[8] = {};  // the run that opened each style
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.CanClose && (open & run.Styles) == run.Styles) {
            closes[r] = run.Styles;
            open &= ~run.Styles;
        } else if (run.CanOpen && (open & run.Styles) == 0) {
            opens[r] = run.Styles;
            open |= run.Styles;
            for (unsigned style : {unsigned(Italic), unsigned(Bold), unsigned(Underline)})
                if (run.Styles & style)
                    opener[style] = r;
        }
    }
    // A span never closed was no span: its opening marker stands for itself.
    for (unsigned style : {unsigned(Italic), unsigned(Bold), unsigned(Underline)})
        if (open & style)
            opens[opener[style]] &= ~style;

    std::string out;
    out.reserve(s.size() + 4);
    size_t r = 0;
    for (size_t i = 0; i < s.size();) {
        if (r < runs.size() && runs[r].At == i) {
            const Run& run = runs[r];
            unsigned literal = run.Styles & ~(opens[r] | closes[r]);
            if (literal == run.Styles)
                out.append(s.substr(i, run.Length));
            else if (literal)
                out += MarkerOf(literal);
            if (opens[r])
                AppendSwitches(out, opens[r], true);
            if (closes[r])
                AppendSwitches(out, closes[r], false);
            i += run.Length;
            ++r;
            continue;
        }
        if (IsEscape(s, i)) {
            out += s[i + 1];
            i += 2;
            continue;
        }
        out += s[i++];
    }
    return out;
}

std::string EmphasisFromSwitches(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    unsigned on = 0;       // the styles switched on in the text
    unsigned pending = 0;  // switched on, their marker waiting for the next character
    size_t afterMarker = 0;  // where the text after the latest marker begins in out
    auto close = [&](unsigned style) {
        if (pending & style) {  // a span of blanks only: no marker at all
            pending &= ~style;
            return;
        }
        // The closing marker goes before the blanks that end the span, so that it closes.
        size_t at = out.size();
        while (at > afterMarker && out[at - 1] == ' ')
            --at;
        std::string marker = MarkerOf(style);
        out.insert(at, marker);
        afterMarker = at + marker.size();
    };
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        unsigned style = 0;
        bool turnOn = false;
        switch (b) {
        case SwitchStyleBOn: style = Bold; turnOn = true; break;
        case SwitchStyleBOff: style = Bold; break;
        case SwitchStyleYOn: style = Italic; turnOn = true; break;
        case SwitchStyleYOff: style = Italic; break;
        case SwitchStyleUOn: style = Underline; turnOn = true; break;
        case SwitchStyleUOff: style = Underline; break;
        default: break;
        }
        if (style) {
            if (turnOn && !(on & style))
                pending |= style;
            else if (!turnOn && (on & style))
                close(style);
            on = turnOn ? on | style : on & ~style;
            continue;
        }
        if (pending && c != ' ') {
            // Bold before italics, so that both at once read as "***".
            for (unsigned s : {unsigned(Bold), unsigned(Italic), unsigned(Underline)})
                if (pending & s)
                    out += MarkerOf(s);
            pending = 0;
            afterMarker = out.size();
        }
        if (c == '*' || c == '_')
            out += '\\';
        out += c;
    }
    for (unsigned s : {unsigned(Underline), unsigned(Italic), unsigned(Bold)})
        if (on & s)
            close(s);
    return out;
}

} // namespace qm
