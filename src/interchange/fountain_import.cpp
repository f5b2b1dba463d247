// Reading Fountain: the file's lines, with notes and boneyard taken out, read paragraph by
// paragraph into elements. A paragraph's kind follows from its first characters, its letter
// case and the blank lines around it; inside a speech every line is a line of the speech.
#include "interchange/fountain.h"

#include "interchange/element_mapping.h"
#include "interchange/fountain_emphasis.h"
#include "interchange/fountain_syntax.h"
#include "model/format_codes.h"
#include "model/settings.h"

namespace qm {

namespace {

// Turns the bytes of a Fountain file into script records in four steps that must run in this
// order: decoding to code page 437, splitting into lines, reading the title page, and reading the
// paragraphs. Splitting takes out notes and boneyard but leaves a mark and a type tag on the lines
// they touched, which the later steps use. The title page step returns the index at which the
// paragraph reader starts in the same list of lines. Records, counts and title page entries all
// collect in one ImportedScript.
struct SourceLine {
    std::string Text;     // code page 437, tabs as blanks
    uint32_t Number;      // line of the file, from 1
    // Together with a blank Text this tells a line that held only a note from a really empty one,
    // which would end a paragraph.
    bool LostText;        // a note or boneyard was taken out of it
    int Tag = -1;         // the type a "[[Quillmark: ...]]" note names, or -1
};

bool IsBlankText(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A text shorter than the prefix does not match, and an empty prefix matches everything.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// ---- notes, boneyard and lines ----

class LineSplitter {
public:
    explicit LineSplitter(ImportedScript& script) : script_(script) {}

    // An opener without its close stays in the text as ordinary characters. The result holds at
    // least one line, even for an empty file.
    std::vector<SourceLine> Split(const std::string& text)
    {
        StartLine();
        for (size_t i = 0; i < text.size();) {
            char c = text[i];
            if ((c != '/' && c != '[') || i + 1 >= text.size()) {  // the common case, at once
                Put(c);
                ++i;
                continue;
            }
            if (text.compare(i, 2, "/*") == 0) {
                size_t end = text.find("*/", i + 2);
                if (end != std::string::npos) {
                    ++script_.Boneyards;
                    TakeOut(text, i, end + 2);
                    i = end + 2;
                    continue;
                }
            }
            if (text.compare(i, 2, "[[") == 0) {
                size_t end = text.find("]]", i + 2);
                size_t blank = text.find("\n\n", i + 2);
                // A note counts only when it closes before the next two newlines in a row, so a
                // stray "[[" cannot swallow the paragraphs after it.
                if (end != std::string::npos && (blank == std::string::npos || end < blank)) {
                    // The note is read before it is taken out, because TakeOut may end the current
                    // line and the tag belongs to the line where the note starts.
                    Note(std::string_view(text).substr(i + 2, end - i - 2));
                    TakeOut(text, i, end + 2);
                    i = end + 2;
                    continue;
                }
            }
            Put(text[i++]);
        }
        // Stores the last line, which has no line end after it. A file ending in a newline
        // therefore gives one more, empty line.
        EndLine();
        return std::move(lines_);
    }

private:
    void StartLine() { current_ = {std::string(), number_, false, -1}; }
    void EndLine()
    {
        lines_.push_back(std::move(current_));
        ++number_;
        StartLine();
    }
    void Put(char c)
    {
        // A form feed ends a line just as a newline does. Carriage returns are dropped, so "\r\n"
        // ends one line and not two.
        if (c == '\n' || c == '\f')
            EndLine();
        else if (c == '\t')
            current_.Text.append(4, ' ');
        else if (c != '\r')
            current_.Text += c;
    }
    // Takes out text[from, to), keeping its line ends so that every line keeps its number.
    void TakeOut(const std::string& text, size_t from, size_t to)
    {
        current_.LostText = true;
        for (size_t k = from; k < to; ++k) {
            if (text[k] == '\n') {
                EndLine();
                // EndLine has begun a fresh line with the mark off, and this line lost text as
                // well.
                current_.LostText = true;
            }
        }
    }
    void Note(std::string_view note)
    {
        std::string_view body = TrimLeft(note);
        if (StartsWith(body, FountainTypeNotePrefix)) {
            int t = ElementTypeNamed(body.substr(FountainTypeNotePrefix.size()));
            if (t >= 0) {
                // A note that names a type is not counted among the notes. With two of them on one
                // line the later one wins.
                current_.Tag = t;
                return;
            }
        }
        ++script_.Notes;
    }

    ImportedScript& script_;
    std::vector<SourceLine> lines_;
    SourceLine current_;
    uint32_t number_ = 1;
};

// ---- the title page ----

bool IsKeyChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '_' || c == '-'; }

// The key of a "Key: value" line, or empty.
std::string_view TitleKeyOf(std::string_view line)
{
    // Only the first colon matters, and what stands before it must be letters, blanks, '_' or '-'.
    // "Draft date: May" gives "Draft date", while "Draft 2: May" gives no key.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    for (size_t i = 0; i < colon; ++i)
        if (!IsKeyChar(line[i]))
            return {};
    return line.substr(0, colon);
}

// Asked only of the first line, to decide whether there is a title page at all; the keys below it
// may be any.
bool IsKnownTitleKey(std::string_view key)
{
    static constexpr std::string_view Known[] = {"TITLE",   "CREDIT",    "AUTHOR",    "AUTHORS",   "SOURCE",
                                                 "DRAFT DATE", "DATE",   "CONTACT",   "COPYRIGHT", "NOTES",
                                                 "REVISION", "NOTE"};
    std::string up = UpperText(key);
    for (std::string_view k : Known)
        if (up == k)
            return true;
    return false;
}

// Reads the title page at the top of the file, when the first line is a known key; returns the
// index of the first line after it. A key's text is the rest of its line and the indented lines
// under it; keys the title page has no field for are kept as they are, in their order.
size_t ReadTitlePage(const std::vector<SourceLine>& lines, ImportedScript& script)
{
    size_t i = 0;
    // Lines at the top that held only notes or boneyard do not hide a title page under them.
    while (i < lines.size() && lines[i].LostText && IsBlankText(lines[i].Text))
        ++i;
    // A script may open with a line shaped like a key, such as "FADE IN:". It is not in the list,
    // so nothing is consumed and reading starts at the first line.
    if (i >= lines.size() || !IsKnownTitleKey(TitleKeyOf(lines[i].Text)))
        return 0;
    TitleLines* field = nullptr;
    for (; i < lines.size() && !IsBlankText(lines[i].Text); ++i) {
        std::string_view line = lines[i].Text;
        std::string_view k = TitleKeyOf(line);
        std::string_view value = line;
        // An indented line continues the key above it even when it holds a colon, as in "
        // Phone: home". So does an unindented line without a key.
        if (!k.empty() && line[0] != ' ') {
            if (const TitlePageField* f = FindTitlePageField(k)) {
                field = &(script.Page.*f->Lines);
            } else {
                script.Page.Other.push_back({std::string(k), {}});
                // Taken anew after each push_back, since a growing list may move the entries it
                // already holds.
                field = &script.Page.Other.back().Lines;
            }
            value = line.substr(k.size() + 1);
        }
        value = TrimRight(TrimLeft(value));
        // A key with nothing after its colon adds no line here; its text comes from the lines
        // below.
        if (field && !value.empty())
            field->push_back(SwitchesFromEmphasis(value));
    }
    return i;
}

// ---- paragraphs ----

// "INT. HOUSE - DAY #12A#": the heading without its scene number, and the number.
std::string_view SplitSceneNumber(std::string_view t, std::string& number)
{
    // For "INT. HOUSE - DAY #12A#" the last '#' closes, the search from the character before it
    // finds the opening one, and "12A" lies between. The heading returned is "INT. HOUSE - DAY".
    t = TrimRight(t);
    number.clear();
    if (t.size() < 3 || t.back() != '#')
        return t;
    size_t open = t.rfind('#', t.size() - 2);
    if (open == std::string_view::npos)
        return t;
    std::string_view inner = t.substr(open + 1, t.size() - open - 2);
    // "##" or "#1 of 2#" at the end is no scene number and stays in the heading; number is then
    // still empty.
    if (inner.empty() || inner.find(' ') != std::string_view::npos)
        return t;
    number = std::string(inner);
    return TrimRight(t.substr(0, open));
}

// The switch bytes go in before AddFormatted converts the emphasis, which copies them through
// unchanged.
std::string Italic(std::string_view text)
{
    std::string out;
    out += static_cast<char>(SwitchStyleYOn);
    out += text;
    out += static_cast<char>(SwitchStyleYOff);
    return out;
}

// Reads one line at a time, with block_ saying what the line continues. Outside a speech or an
// action each line is judged afresh, even when no blank line separates it from the one before.
class ParagraphReader {
public:
    ParagraphReader(const std::vector<SourceLine>& lines, ImportedScript& script) : lines_(lines), script_(script) {}

    void Read(size_t from)
    {
        for (i_ = from; i_ < lines_.size(); ++i_) {
            const SourceLine& line = lines_[i_];
            // Such a line neither ends the block nor adds to the blank lines counted.
            if (line.LostText && IsBlankText(line.Text))
                continue;  // a line that held only a note or boneyard
            if (IsBlankText(line.Text)) {
                ReadBlankLine(line);
                continue;
            }
            // Remembered because a line may add no record, such as a synopsis. Its tag would
            // otherwise retype the element before it.
            size_t before = script_.Records.size();
            if (block_ == Block::Dialogue)
                ReadSpeechLine(line);
            else if (block_ == Block::Action)
                ReadActionLine(line, 0);
            else
                ReadParagraphStart(line);
            // Cleared only after the line is read, since ActionSpacing needs the count of blank
            // lines before it.
            blanks_ = 0;
            if (line.Tag >= 0 && script_.Records.size() > before)
                Retype(script_.Records.back(), static_cast<ElementType>(line.Tag));
        }
        // Runs once, when all records are in and each scene heading has its entry in SceneNumbers.
        SettleSceneNumbers(script_);
    }

private:
    enum class Block { None, Action, Dialogue };

    // The next line that is not only a taken-out note, or null.
    const SourceLine* NextLine() const
    {
        for (size_t k = i_ + 1; k < lines_.size(); ++k)
            if (!(lines_[k].LostText && IsBlankText(lines_[k].Text)))
                return &lines_[k];
        return nullptr;
    }
    bool NextIsBlank() const
    {
        // The end of the file counts as a blank line, so a scene heading or transition on the last
        // line is still recognised.
        const SourceLine* next = NextLine();
        return !next || IsBlankText(next->Text);
    }

    void ReadBlankLine(const SourceLine& line)
    {
        // Two blanks keep a speech, or an action, going across an empty line.
        bool kept = line.Text.size() >= 2 && !NextIsBlank();
        // The gap is only noted here, as the kind of the next line decides whether it matters.
        if (kept && block_ == Block::Dialogue) {
            speechGap_ = true;
            return;
        }
        if (kept && block_ == Block::Action) {
            // In an action the empty line becomes a record of its own holding one blank, with no
            // spacing before it.
            Add(Type::Action, " ", line.Number, 0);
            return;
        }
        // A blank line that keeps nothing going ends the block and counts towards the spacing of
        // the next action.
        block_ = Block::None;
        ++blanks_;
    }

    // A negative spacingTens keeps the spacing of the type's default format; larger values are
    // held to 9, so twelve blank lines give 9.
    ScriptRecord& Add(ElementType t, std::string text, uint32_t line, int spacingTens = -1, uint8_t suffix = 18)
    {
        ElementFormat f = DefaultFormatOf(t);
        if (spacingTens >= 0)
            SetSpacingTens(f, static_cast<uint8_t>(spacingTens > 9 ? 9 : spacingTens));
        return AddFormatted(f, std::move(text), line, suffix);
    }
    ScriptRecord& AddFormatted(const ElementFormat& f, std::string text, uint32_t line, uint8_t suffix = 18)
    {
        // The text of a page break is a placeholder and is not searched for emphasis.
        if (!IsPageBreak(f.Type))
            text = SwitchesFromEmphasis(text);
        return AddImported(script_, f, std::move(text), line, suffix);
    }

    // An action paragraph's first line takes as many blank lines before it as the file has.
    int ActionSpacing() const { return script_.Records.empty() ? -1 : (blanks_ < 1 ? 1 : int(blanks_)); }

    // The indentation of an action line is kept, as only its end is trimmed. A leading '!' goes
    // together with the blanks before it, so "  !  Bang" gives "  Bang".
    void ReadActionLine(const SourceLine& line, int spacingTens)
    {
        std::string_view t = TrimRight(line.Text);
        std::string_view body = TrimLeft(t);
        if (StartsWith(body, "!"))
            t = body.substr(1);
        if (StartsWith(TrimLeft(t), "~"))
            Add(Type::Action, Italic(TrimLeft(t).substr(1)), line.Number, spacingTens);
        else
            Add(Type::Action, std::string(t), line.Number, spacingTens);
    }

    void ReadSpeechLine(const SourceLine& line)
    {
        std::string_view t = TrimLeft(TrimRight(line.Text));
        // Looked up before anything is added, because only the line directly under a name can be
        // its continuation text.
        bool underName = !script_.Records.empty() && script_.Records.back().Format.Type == Type::CharacterName;
        if (StartsWith(t, "(")) {
            std::string inner = ParentheticalText(t);
            if (underName && IsContinuationText(inner))
                Add(Type::Parenthetical, std::string(gSettings.ContdText.View()), line.Number, -1, 19);
            else
                Add(Type::Parenthetical, inner, line.Number);
        } else {
            std::string text = StartsWith(t, "~") ? Italic(TrimLeft(t.substr(1))) : std::string(t);
            // Only dialogue directly after dialogue takes the follow format. Records cannot be
            // empty here: a speech begins in ReadCue, which adds the name first.
            bool follows = speechGap_ && script_.Records.back().Format.Type == Type::Dialogue;
            AddFormatted(follows ? gSettings.DialogueFollowFormat : DefaultFormatOf(Type::Dialogue), text, line.Number);
        }
        // Cleared after each line of the speech, so a gap affects only the line right after it.
        speechGap_ = false;
    }

    void ReadCue(std::string_view t, uint32_t line)
    {
        bool dual = false;
        std::string_view cue = TrimRight(t);
        // The '^' is cut off before ParseCue sees the cue, or it would be taken as part of the
        // name: "ANNA ^" is passed on as "ANNA" with dual set.
        if (!cue.empty() && cue.back() == '^') {
            dual = true;
            cue = TrimRight(cue.substr(0, cue.size() - 1));
        }
        Cue parsed = ParseCue(cue);
        ScriptRecord& r = Add(Type::CharacterName, parsed.Name, line, -1, parsed.NameSuffix);
        r.DualDialogue = dual;
        // From here the lines go to ReadSpeechLine, whatever they look like, until a blank line
        // ends the speech.
        block_ = Block::Dialogue;
        speechGap_ = false;
    }

    void ReadSceneHeading(std::string_view t, uint32_t line)
    {
        std::string number;
        std::string_view heading = SplitSceneNumber(t, number);
        Add(Type::SceneHeading, std::string(TrimLeft(heading)), line);
        // Must follow Add, since the index is that of the record just added. A heading without a
        // number gets an entry too, with an empty text.
        script_.SceneNumbers.push_back({script_.Records.size() - 1, number});
    }

    void ReadSection(std::string_view t, uint32_t line)
    {
        size_t depth = 0;
        while (depth < t.size() && t[depth] == '#')
            ++depth;
        std::string text(TrimLeft(TrimRight(t.substr(depth))));
        std::string up = UpperText(text);
        // The test for an empty word is needed because each section would begin with it and become
        // an end of act.
        if (StartsWith(up, UpperText(gSettings.EndOfActWord.View())) && !gSettings.EndOfActWord.Empty()) {
            Add(Type::EndOfAct, text, line);
        } else if (up == "ACT" || StartsWith(up, "ACT ")) {
            // The blank in "ACT " keeps a section such as "ACTION" from becoming an act.
            Add(Type::NewAct, NewActText(text), line);
        } else if (up == UpperText(gSettings.PrologueWord.View()) || up == "TEASER" || up == "COLD OPEN") {
            Add(Type::Prologue, text, line);
        } else if (lines_[i_].Tag >= 0) {
            // Read can only retype a record that exists, so the section is added in a passing type
            // first.
            Add(Type::Action, text, line);  // retyped by its note
        } else {
            ++script_.Sections;
        }
    }

    // The order of the tests matters, as a line may pass several of them and the first one wins.
    // Read has already dealt with blank lines, so t has at least one character and t[0] and
    // t.back() are valid.
    void ReadParagraphStart(const SourceLine& line)
    {
        std::string_view raw = TrimRight(line.Text);
        std::string_view t = TrimLeft(raw);
        bool nextBlank = NextIsBlank();
        uint32_t n = line.Number;
        if (IsPageBreakLine(t)) {
            // Tested before the synopsis, because a page break of equals signs would otherwise be
            // taken as one and leave no record.
            Add(Type::ForcedPageBreak, " ", n);
        } else if (t.size() > 1 && t[0] == '.' && t[1] != '.' && nextBlank) {
            // The second character must not be a dot, so an action line beginning "...and then"
            // keeps its dots and is no heading.
            ReadSceneHeading(t.substr(1), n);
        } else if (t[0] == '!') {
            ReadActionLine(line, ActionSpacing());
            // The lines that follow continue this paragraph with no spacing between them.
            block_ = Block::Action;
        } else if (t[0] == '@' && !nextBlank) {
            ReadCue(t.substr(1), n);
        } else if (t[0] == '>' && t.back() == '<' && t.size() > 1) {
            // Text between '>' and '<' is tested before the transition, which begins with the same
            // '>'.
            Add(Type::Title, std::string(TrimLeft(TrimRight(t.substr(1, t.size() - 2)))), n);
        } else if (t[0] == '>') {
            Add(Type::Transition, std::string(TrimLeft(t.substr(1))), n);
        } else if (t[0] == '#') {
            ReadSection(t, n);
        } else if (t[0] == '=') {
            ++script_.Synopses;
        } else if (t[0] == '~') {
            ReadActionLine(line, ActionSpacing());
            block_ = Block::Action;
        } else if (BeginsWithSceneOpener(t) && nextBlank) {
            ReadSceneHeading(t, n);
        } else if (LooksLikeTransition(t) && nextBlank) {
            // A transition needs a blank line after it; with text right under it the same line may
            // still be read as a name.
            Add(Type::Transition, std::string(t), n);
        } else if (LooksLikeCue(t) && !BeginsWithSceneOpener(t) && !nextBlank) {
            // The line below is what makes this a name. The same words standing alone fall through
            // to an action.
            ReadCue(t, n);
        } else {
            ReadActionLine(line, ActionSpacing());
            block_ = Block::Action;
        }
    }

    // A note that names a type gives the element that type, in that type's format; an Action
    // or a Dialogue keeps the blank lines the file gave it.
    void Retype(ScriptRecord& r, ElementType t)
    {
        // An element already of that type keeps its whole format, spacing included.
        if (r.Format.Type == t)
            return;
        ElementFormat f = DefaultFormatOf(t);
        if (t == Type::Action || t == Type::Dialogue)
            SetSpacingTens(f, SpacingTens(r.Format));
        r.Format = f;
        // Matches the single blank that a page break read from the file gets.
        if (IsPageBreak(t))
            r.Text = " ";
        if (t == Type::CharacterName)
            r.Text = UpperText(r.Text);
        // A suffix parsed from a name has no meaning once the element is of another type.
        if (t != Type::CharacterName && t != Type::Parenthetical)
            r.NameSuffix = PlainNameSuffix;
    }

    // Held by reference, so the lines must outlive the reader, as they do in ImportFountain.
    const std::vector<SourceLine>& lines_;
    ImportedScript& script_;
    size_t i_ = 0;
    Block block_ = Block::None;
    size_t blanks_ = 0;
    bool speechGap_ = false;
};

} // namespace

bool ImportFountain(std::string_view bytes, ImportedScript& script, ImportFault& fault)
{
    std::string text;
    // The decoder writes the line of the first unreadable byte straight into fault.Line; only the
    // wording is added here.
    if (!DecodeForeignText(bytes, text, script.Text, fault.Line)) {
        fault.What = "the file is neither UTF-8 nor Windows-1252 text";
        return false;
    }
    LineSplitter splitter(script);
    std::vector<SourceLine> lines = splitter.Split(text);
    size_t first = ReadTitlePage(lines, script);
    ParagraphReader reader(lines, script);
    reader.Read(first);
    return true;
}

} // namespace qm
