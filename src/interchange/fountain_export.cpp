// Writing the open script as Fountain. Each element takes the plain Fountain form of its type
// where that form reads back as the same type, a forced form ('!', '.', '@', '>') where the
// plain one would be misread, and a note naming its type where Fountain has no syntax for it.
#include "interchange/fountain.h"

#include "interchange/element_mapping.h"
#include "interchange/foreign_text.h"
#include "interchange/fountain_emphasis.h"
#include "interchange/fountain_syntax.h"
#include "interchange/script_numbers.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/title_page.h"

namespace qm {

namespace {

// The text as Fountain writes it: emphasis for the style switches, in UTF-8.
std::string FountainText(std::string_view text)
{
    std::string out;
    AppendForeignText(out, EmphasisFromSwitches(text));
    return out;
}

std::string TypeNote(ElementType t)
{
    return " [[" + std::string(FountainTypeNotePrefix) + " " + ElementTypeName(t) + "]]";
}

// The text without its markers, for the tests of letter case and first characters.
std::string PlainOf(std::string_view text)
{
    std::string plain;
    for (char c : text)
        if (!IsStyleSwitch(c))
            plain += c;
    return plain;
}

// An action line that the plain form would let the reader take for something else.
bool ActionNeedsForcing(std::string_view text, bool paragraphStart)
{
    std::string plain = PlainOf(text);
    std::string_view t = TrimLeft(plain);
    if (!t.empty() && (t[0] == '!' || t[0] == '~'))
        return true;
    if (!paragraphStart)
        return false;
    return StartsWithLeadChar(t) || IsPageBreakLine(t) || BeginsWithSceneOpener(t) || (HasLetter(t) && !HasLowerCase(t));
}

class FountainWriter {
public:
    std::string Write()
    {
        records_ = WritersScript();
        numbers_ = SceneNumbersOf(records_);
        showNumbers_ = SceneNumbersShown(records_);
        WriteTitlePage();
        for (index_ = 0; index_ < records_.size(); ++index_)
            WriteElement(records_[index_]);
        if (!out_.empty() && out_.back() != '\n')
            out_ += '\n';
        return std::move(out_);
    }

private:
    // The title page's fields under Fountain's keys, and the entries of other programs under
    // their own; a text of several lines goes indented under its key.
    void WriteTitlePage()
    {
        static constexpr std::string_view Keys[7] = {"Title", "Credit", "Author", "Source", "Draft date", "Contact", "Notes"};
        for (size_t f = 0; f < 7; ++f) {
            const TitleLines& lines = gTitlePage.*TitlePageFields[f].Lines;
            std::string_view key = f == 2 && lines.size() > 1 ? "Authors" : Keys[f];
            WriteTitleEntry(key, lines);
        }
        for (const TitlePageEntry& e : gTitlePage.Other)
            WriteTitleEntry(e.Key, e.Lines);
    }
    void WriteTitleEntry(std::string_view key, const TitleLines& lines)
    {
        std::vector<const std::string*> shown;
        for (const std::string& l : lines)
            if (!l.empty())
                shown.push_back(&l);  // Fountain cannot hold an empty line inside an entry
        if (shown.empty())
            return;
        if (started_)
            out_ += '\n';
        started_ = true;  // the blank line after the title page comes with the first element
        out_.append(key).append(":");
        if (shown.size() == 1) {
            out_ += " " + FountainText(*shown[0]);
            return;
        }
        for (const std::string* l : shown)
            out_ += "\n    " + FountainText(*l);
    }

    // Starts a paragraph after `blankLines` empty lines.
    void StartParagraph(int blankLines)
    {
        if (started_) {
            out_ += '\n';
            out_.append(static_cast<size_t>(blankLines < 1 ? 1 : blankLines), '\n');
        }
        started_ = true;
        speech_ = false;
        action_ = false;
    }
    void StartLine()
    {
        out_ += '\n';
    }

    ElementType PreviousType() const { return index_ > 0 ? records_[index_ - 1].Format.Type : Type::PageBreak; }

    void WriteElement(const ScriptRecord& r)
    {
        ElementType t = r.Format.Type;
        switch (t) {
        case Type::Action: WriteAction(r); break;
        case Type::SceneHeading: case Type::LockedScene: case Type::LockedScene2: WriteHeading(r); break;
        case Type::Shot: WriteForcedAction(r, TypeNote(t)); break;
        case Type::CharacterName: WriteCue(r); break;
        case Type::Dialogue: case Type::Parenthetical: WriteSpeechLine(r); break;
        case Type::Transition: WriteTransition(r); break;
        case Type::Title:
            StartParagraph(1);
            out_ += ">" + FountainText(r.Text) + "<";
            break;
        case Type::ForcedPageBreak: case Type::LockedPageBreak: case Type::LockedPageBreak2:
            StartParagraph(1);
            out_ += "===";
            if (t != Type::ForcedPageBreak)
                out_ += TypeNote(t);
            break;
        default: WriteSection(r); break;
        }
    }

    void WriteAction(const ScriptRecord& r)
    {
        bool continues = action_ && SpacingTens(r.Format) == 0;
        if (continues)
            StartLine();
        else
            StartParagraph(SpacingTens(r.Format));
        action_ = true;
        if (r.Text == " ")
            out_ += "!";
        else
            out_ += (ActionNeedsForcing(r.Text, !continues) ? "!" : "") + FountainText(r.Text);
    }

    // An element written as a forced action line with the note of its type.
    void WriteForcedAction(const ScriptRecord& r, const std::string& note)
    {
        StartParagraph(1);
        out_ += "!" + FountainText(r.Text) + note;
    }

    void WriteHeading(const ScriptRecord& r)
    {
        StartParagraph(1);
        std::string plain = PlainOf(r.Text);
        if (!BeginsWithSceneOpener(TrimLeft(plain)) || plain[0] == ' ')
            out_ += ".";
        out_ += FountainText(r.Text);
        const std::string& number = numbers_[index_];
        if (showNumbers_ && !number.empty())
            out_ += " #" + number + "#";
        if (r.Format.Type == Type::LockedScene2)
            out_ += TypeNote(r.Format.Type);
    }

    void WriteCue(const ScriptRecord& r)
    {
        StartParagraph(1);
        bool answered = index_ + 1 < records_.size() && (records_[index_ + 1].Format.Type == Type::Dialogue ||
                                                          records_[index_ + 1].Format.Type == Type::Parenthetical);
        std::string cue = CueText(PlainOf(r.Text), r.NameSuffix);
        if (!answered) {
            // A name without a speech under it would read as an action line.
            out_ += "!" + FountainText(r.Text) + TypeNote(Type::CharacterName);
            return;
        }
        std::string_view name = TrimLeft(cue);
        bool force = StartsWithLeadChar(name) || IsPageBreakLine(name) || BeginsWithSceneOpener(name) || !LooksLikeCue(name);
        out_ += (force ? "@" : "") + FountainText(cue);
        if (r.DualDialogue)
            out_ += " ^";
        speech_ = true;
    }

    void WriteSpeechLine(const ScriptRecord& r)
    {
        ElementType t = r.Format.Type;
        if (!speech_) {
            WriteForcedAction(r, TypeNote(t));
            return;
        }
        if (t == Type::Dialogue && PreviousType() == Type::Dialogue && SpacingTens(r.Format) > 0)
            out_ += "\n  ";  // an empty line of the speech
        StartLine();
        if (t == Type::Parenthetical) {
            out_ += FountainText(ShownParenthetical(r.Text));
            return;
        }
        // A line of the speech that would read as something else names its type.
        std::string plain = PlainOf(r.Text);
        std::string_view lead = TrimLeft(plain);
        out_ += FountainText(r.Text);
        if (lead.empty() || lead[0] == '(' || lead[0] == '~')
            out_ += TypeNote(t);
    }

    void WriteTransition(const ScriptRecord& r)
    {
        StartParagraph(1);
        std::string plain = PlainOf(r.Text);
        std::string_view lead = TrimLeft(plain);
        bool plainForm = LooksLikeTransition(plain) && !StartsWithLeadChar(lead) && !BeginsWithSceneOpener(lead) &&
                         !IsPageBreakLine(lead);
        out_ += (plainForm ? "" : ">") + FountainText(r.Text);
        if (!plainForm && !plain.empty() && plain.back() == '<')
            out_ += TypeNote(Type::Transition);
    }

    // Acts, the prologue and scene information as sections; the ones a section's words do not
    // name carry the note of their type.
    void WriteSection(const ScriptRecord& r)
    {
        ElementType t = r.Format.Type;
        StartParagraph(1);
        std::string plain = PlainOf(r.Text);
        std::string up = UpperText(plain);
        out_ += "# " + FountainText(r.Text);
        bool named = false;
        if (t == Type::NewAct) {
            named = up == "ACT" || up.compare(0, 4, "ACT ") == 0;
            if (up == "ACT")
                out_ += " " + numbers_[index_];
        } else if (t == Type::Prologue) {
            named = up == UpperText(gSettings.PrologueWord.View()) || up == "TEASER" || up == "COLD OPEN";
        } else if (t == Type::EndOfAct) {
            named = !gSettings.EndOfActWord.Empty() && up.compare(0, gSettings.EndOfActWord.View().size(),
                                                                   UpperText(gSettings.EndOfActWord.View())) == 0;
        }
        if (!named)
            out_ += TypeNote(t);
    }

    std::string out_;
    std::vector<ScriptRecord> records_;
    std::vector<std::string> numbers_;
    size_t index_ = 0;
    bool showNumbers_ = false;
    bool started_ = false;  // something has been written
    bool speech_ = false;   // in a speech: its lines follow one another
    bool action_ = false;   // in an action paragraph
};

} // namespace

std::string ExportFountain()
{
    FountainWriter writer;
    return writer.Write();
}

} // namespace qm
