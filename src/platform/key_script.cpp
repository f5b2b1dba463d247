// The key script parser.
#include "platform/key_script.h"

#include <cstdlib>

#include "platform/cp437.h"
#include "platform/key_table.h"
#include "platform/video.h"

namespace qm {

namespace {

// Reads a script and keeps track of the line and column of the character being read.
class Reader {
public:
    // The reader copies neither the text nor the two results, so all three must outlive it.
    Reader(std::string_view text, KeyScript& script, KeyScriptError& error) : text(text), script(script), error(error) {}

    // Takes one step after another until the text is used up or one fails. Each successful Step
    // must move at forward, or this loop would not end.
    bool Run()
    {
        while (at < text.size()) {
            if (!Step())
                return false;
        }
        return true;
    }

private:
    std::string_view text;
    KeyScript& script;
    KeyScriptError& error;
    size_t at = 0;
    int line = 1;
    int column = 1;

    bool Fail(int errorLine, int errorColumn, std::string message)
    {
        error.Line = errorLine;
        error.Column = errorColumn;
        error.Message = std::move(message);
        return false;
    }

    bool Step()
    {
        char c = text[at];
        if (c == '\n') {
            // A line break adds no step to the script, so a script can be spread over lines
            // freely.
            ++at;
            ++line;
            column = 1;
            return true;
        }
        // A carriage return is passed over without counting a column, so both kinds of line ending
        // give the same positions in errors.
        if (c == '\r') {
            ++at;
            return true;
        }
        if (c == '<')
            return Bracket();
        return Character();
    }

    bool Character()
    {
        int startColumn = column;
        char32_t cp = 0;
        size_t i = 0;
        // Four bytes are the longest UTF-8 sequence. The decoder works on a copy, so i counts from
        // the start of the character and is then added to at.
        if (DecodeUtf8(std::string(text.substr(at, 4)), i, cp) == 0)
            return Fail(line, startColumn, "not UTF-8 text");
        at += i;
        // Columns count characters, not bytes: a two-byte letter moves at by 2 but column by 1.
        ++column;
        if (cp < 0x20 || cp == 0x7F)
            return Fail(line, startColumn, "a control character; write the key by its name, as <Tab>");
        int byte = UnicodeToCp437(cp);
        if (byte < 0)
            return Fail(line, startColumn, "a character the PC's character set does not have");
        return AddChar(static_cast<uint8_t>(byte), 0, startColumn, std::string());
    }

    bool AddChar(uint8_t ch, uint8_t mods, int startColumn, const std::string& spelled)
    {
        ScriptStep step{};
        step.What = ScriptStep::Key;
        if (!CharKeyEntry(ch, mods, step.Entry))
            return Fail(line, startColumn, "the keyboard has no key <" + spelled + ">");
        script.Steps.push_back(step);
        return true;
    }

    // "A-", "C-S-": modifier prefixes and nothing after them.
    static bool OnlyModifiers(std::string_view name)
    {
        if (name.empty())
            return false;
        // Strips one prefix per round: "C-S-" ends empty and counts as modifiers only, while "A--"
        // leaves a lone "-" and does not.
        for (; name.size() >= 2; name.remove_prefix(2))
            if ((name[0] != 'S' && name[0] != 'C' && name[0] != 'A') || name[1] != '-')
                return false;
        return name.empty();
    }

    // Finds the closing bracket, hands the name between the brackets to Named and then moves past
    // the whole group. A name has to close on the line where it began.
    bool Bracket()
    {
        int startColumn = column;
        size_t close = text.find('>', at + 1);
        size_t lineEnd = text.find('\n', at + 1);
        // "<>" and "<->" style names contain no '>' of their own, except a literal '>' key after
        // modifiers: <A->>. Only modifiers with no key yet take the next '>' as theirs, so that
        // <A--> (Alt with '-') followed by a typed '>' stays two steps.
        if (close != std::string_view::npos && close == at + 1)
            return Fail(line, startColumn, "an empty key name <>; write a literal '<' as <lt>");
        // In <A->> the first '>' leaves the name "A-", which is only a modifier, so close moves on
        // by one and the name becomes "A->".
        if (close != std::string_view::npos && close + 1 < text.size() && text[close + 1] == '>' &&
            OnlyModifiers(text.substr(at + 1, close - at - 1)))
            ++close;
        if (close == std::string_view::npos || (lineEnd != std::string_view::npos && lineEnd < close))
            return Fail(line, startColumn, "'<' without a closing '>'; write a literal '<' as <lt>");
        std::string_view name = text.substr(at + 1, close - at - 1);
        size_t length = close - at + 1;
        // The position moves only after the name is handled, and errors inside it are reported at
        // startColumn, the column of the '<'.
        bool ok = Named(name, startColumn);
        at += length;
        column += static_cast<int>(length);
        return ok;
    }

    bool Named(std::string_view name, int startColumn)
    {
        std::string spelled(name);
        if (name == "lt")
            return AddChar('<', 0, startColumn, spelled);
        if (name == "Break") {
            ScriptStep step{};
            step.What = ScriptStep::Break;
            script.Steps.push_back(step);
            return true;
        }
        // Without a colon, head is the whole name, since substr takes npos as "to the end".
        size_t colon = name.find(':');
        std::string_view head = name.substr(0, colon);
        if (head == "Pause" || head == "Pace")
            return Timing(head == "Pause", colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1),
                          colon != std::string_view::npos, startColumn, spelled);
        // Click and RClick need no flag for a missing argument: an empty one has no comma, and
        // ClickAt refuses it.
        if (head == "Click" || head == "RClick")
            return ClickAt(head == "Click" ? 1 : 2, colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1),
                           startColumn, spelled);
        return ModifiedKey(name, startColumn, spelled);
    }

    static bool Number(std::string_view digits, bool fraction, double& value)
    {
        // Twelve characters at most keep any whole number well inside what a double holds exactly.
        if (digits.empty() || digits.size() > 12)
            return false;
        int dots = 0;
        for (char d : digits) {
            // Only the first dot is passed over. In "1.2.3" the second one raises dots to 2, falls
            // through to the digit test and is refused there.
            if (d == '.' && fraction && ++dots == 1)
                continue;
            if (d < '0' || d > '9')
                return false;
        }
        // A dot needs digits on both sides, so ".5" and "5." are refused and "0.5" is accepted.
        if (digits.front() == '.' || digits.back() == '.')
            return false;
        value = std::strtod(std::string(digits).c_str(), nullptr);
        return true;
    }

    bool Timing(bool pause, std::string_view argument, bool hasArgument, int startColumn, const std::string& spelled)
    {
        ScriptStep step{};
        step.What = pause ? ScriptStep::Pause : ScriptStep::Pace;
        // <Pause> alone means one second. <Pause:> has an argument, though an empty one, and is
        // refused by Number.
        double value = 1;
        if (!pause && !hasArgument)
            return Fail(line, startColumn, "<Pace> needs milliseconds, as <Pace:100>");
        if (hasArgument && !Number(argument, pause, value))
            return Fail(line, startColumn, "<" + spelled + ">: " + (pause ? "seconds" : "milliseconds") + " must be a number");
        double ms = pause ? value * 1000 : value;
        // The limit is tested before the conversion, so the value fits the 32-bit field: a full
        // day is 86400000.
        if (ms > 24.0 * 3600 * 1000)
            return Fail(line, startColumn, "<" + spelled + ">: longer than a day");
        // Adding a half rounds to the nearest millisecond: <Pause:0.0006> is 0.6 ms and becomes 1.
        step.Ms = static_cast<uint32_t>(ms + 0.5);
        script.Steps.push_back(step);
        return true;
    }

    bool ClickAt(uint8_t buttons, std::string_view argument, int startColumn, const std::string& spelled)
    {
        size_t comma = argument.find(',');
        double col = 0, row = 0;
        if (comma == std::string_view::npos || !Number(argument.substr(0, comma), false, col) ||
            !Number(argument.substr(comma + 1), false, row))
            return Fail(line, startColumn, "<" + spelled + ">: write the cell as column,row, as <Click:10,5>");
        if (col < 1 || col > ScreenColumns || row < 1 || row > ScreenRows)
            return Fail(line, startColumn, "<" + spelled + ">: the screen has columns 1 to 80 and rows 1 to 25");
        ScriptStep step{};
        step.What = ScriptStep::Click;
        // Scripts count cells from 1 and steps from 0, so <Click:10,5> is stored as column 9, row
        // 4. The range test above keeps both from going below 0 or past the screen.
        step.Column = static_cast<uint8_t>(col - 1);
        step.Row = static_cast<uint8_t>(row - 1);
        step.Buttons = buttons;
        script.Steps.push_back(step);
        return true;
    }

    // Modifier prefixes (S-, C-, A-) and then a key name or one character.
    bool ModifiedKey(std::string_view name, int startColumn, const std::string& spelled)
    {
        uint8_t mods = 0;
        // Asking for three characters leaves at least one for the key, so <C--> is Ctrl with '-'.
        // Prefixes may come in any order, and a repeated one sets the same bit again.
        while (name.size() >= 3 && name[1] == '-') {
            uint8_t bit = name[0] == 'S' ? ModShift : name[0] == 'C' ? ModCtrl : name[0] == 'A' ? ModAlt : 0;
            if (!bit)
                return Fail(line, startColumn, "<" + spelled + ">: modifiers are S-, C- and A-");
            mods |= bit;
            name.remove_prefix(2);
        }
        // Key names are tried before single characters, with the modifiers already removed.
        NamedKey key = NamedKeyFromName(name);
        if (key != NamedKey::None) {
            ScriptStep step{};
            step.What = ScriptStep::Key;
            NamedKeyEntry(key, mods, step.Entry);
            script.Steps.push_back(step);
            return true;
        }
        // A bare <lt> was handled in Named, so this serves names with modifiers, such as <C-lt>.
        if (name == "lt")
            name = "<";
        // One character in brackets counts only with a modifier, so <x> is an unknown key. The
        // size is in bytes, so a character outside ASCII is refused here as well.
        if (mods && name.size() == 1) {
            char c = name[0];
            // A modifier with a letter names the key, whatever its case: <C-s> and <C-S> are Ctrl+S.
            if (c >= 'A' && c <= 'Z' && !(mods & ModShift))
                c = static_cast<char>(c - 'A' + 'a');
            return AddChar(static_cast<uint8_t>(c), mods, startColumn, spelled);
        }
        return Fail(line, startColumn, "unknown key <" + spelled + ">");
    }
};

} // namespace

bool ParseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error)
{
    // Parsing fills a local script, so after an error the caller's script is unchanged. On success
    // it replaces the old steps instead of adding to them, and error is left as it was.
    KeyScript parsed;
    Reader reader(text, parsed, error);
    if (!reader.Run())
        return false;
    script = std::move(parsed);
    return true;
}

} // namespace qm
