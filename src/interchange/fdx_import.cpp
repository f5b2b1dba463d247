// Reading FDX: the paragraphs of the script's content in order, each with its type, its text
// runs (styles become style switches, revised runs revision marks), its scene number and a new
// page where it asks for one; a dual-dialogue pair marks its second name; the title page's
// paragraphs fill the title page's fields.
#include "interchange/fdx.h"

#include <algorithm>
#include <pugixml.hpp>

#include "interchange/element_mapping.h"
#include "interchange/fdx_mapping.h"
#include "model/format_codes.h"
#include "model/settings.h"

namespace qm {

namespace {

// Lines of the file by byte offset, for the messages.
class LineIndex {
public:
    explicit LineIndex(std::string_view text)
    {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                ends_.push_back(i);
    }
    uint32_t LineOf(ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return static_cast<uint32_t>(std::lower_bound(ends_.begin(), ends_.end(), size_t(offset)) - ends_.begin() + 1);
    }

private:
    std::vector<size_t> ends_;
};

// The switches from one run's styles to the next's: what ends first (underline, italics, bold),
// then what begins (bold, italics, underline), in the order the Fountain reader writes them.
std::string ToggleSwitches(unsigned from, unsigned to)
{
    std::string out;
    unsigned ending = from & ~to, beginning = to & ~from;
    if (ending & FdxUnderline) out += static_cast<char>(SwitchStyleUOff);
    if (ending & FdxItalic) out += static_cast<char>(SwitchStyleYOff);
    if (ending & FdxBold) out += static_cast<char>(SwitchStyleBOff);
    if (beginning & FdxBold) out += static_cast<char>(SwitchStyleBOn);
    if (beginning & FdxItalic) out += static_cast<char>(SwitchStyleYOn);
    if (beginning & FdxUnderline) out += static_cast<char>(SwitchStyleUOn);
    return out;
}

class FdxReader {
public:
    FdxReader(ImportedScript& script, const LineIndex& lines) : script_(script), lines_(lines) {}

    void ReadContent(const pugi::xml_node& content)
    {
        for (pugi::xml_node p : content.children()) {
            if (std::string_view(p.name()) != "Paragraph") {
                if (p.type() == pugi::node_element)
                    ++script_.OtherParts;
                continue;
            }
            if (pugi::xml_node dual = p.child("DualDialogue")) {
                cuesInPair_ = 0;
                for (pugi::xml_node inner : dual.children("Paragraph"))
                    ReadParagraph(inner, true);
                continue;
            }
            ReadParagraph(p, false);
        }
        SettleSceneNumbers(script_);
    }

    // The title page's paragraphs: those this program wrote name their field or entry; those of
    // other programs go by their place and alignment, a block of lines between empty paragraphs
    // to one field.
    void ReadTitlePage(const pugi::xml_node& content)
    {
        TitleLines* field = nullptr;
        bool afterBlank = true;
        int block = 0;
        std::string alignment;
        for (pugi::xml_node p : content.children("Paragraph")) {
            std::string align = UpperText(p.attribute("Alignment").value());
            if (align != alignment)
                afterBlank = true;  // a block keeps one alignment
            alignment = align;
            std::string text = RunsText(p);
            std::string plain = PlainText(p);
            const TitlePageField* named = FindTitlePageField(p.attribute(OwnFieldAttribute).value());
            std::string_view entry = p.attribute(OwnEntryAttribute).value();
            bool blank = plain.find_first_not_of(' ') == std::string::npos;
            if (named) {
                field = &(script_.Page.*named->Lines);
            } else if (!entry.empty()) {
                std::vector<TitlePageEntry>& other = script_.Page.Other;
                if (afterBlank || other.empty() || other.back().Key != entry)
                    other.push_back({std::string(entry), {}});
                field = &other.back().Lines;
            } else if (blank) {
                afterBlank = true;
                continue;
            } else if (afterBlank || !field) {
                field = GuessedField(plain, align, block++);
            }
            afterBlank = false;
            field->push_back(blank ? std::string() : text);
        }
    }

private:
    // The text of a paragraph's runs, with its styles as switches and revised stretches marked.
    std::string RunsText(const pugi::xml_node& p)
    {
        std::string out;
        unsigned styles = 0;
        std::string revision;  // the revision of the run before
        for (pugi::xml_node run : p.children("Text")) {
            std::string id = run.attribute("RevisionID").value();
            bool marked = !id.empty() && id != "0" && id != revision;
            revision = id;
            unsigned runStyles = FdxStylesOf(run.attribute("Style").value());
            std::string text;
            AppendCp437FromUtf8(text, run.child_value(), script_.Text);
            if (text.empty() && !marked)
                continue;
            out += ToggleSwitches(styles, runStyles);
            styles = runStyles;
            if (marked)
                out += '*';
            for (char c : text)
                out += (c == '\t' || c == '\n' || c == '\r' || c == '\f') ? ' ' : c;
        }
        out += ToggleSwitches(styles, 0);
        return out;
    }

    std::string PlainText(const pugi::xml_node& p)
    {
        std::string plain;
        for (char c : RunsText(p))
            if (!IsStyleSwitch(c))
                plain += c;
        return plain;
    }

    // Title pages of other programs are centred blocks (title, credit, authors, source) over
    // a contact block at the left and the draft date at the right.
    TitleLines* GuessedField(const std::string& text, std::string_view alignment, int block)
    {
        TitlePage& page = script_.Page;
        std::string up = UpperText(text);
        std::string align = UpperText(alignment);
        if (align == "RIGHT")
            return page.DraftDate.empty() ? &page.DraftDate : &page.Notes;
        if (align != "CENTER")
            return &page.Contact;
        if (up == "WRITTEN BY" || up == "BY" || up.find("SCREENPLAY BY") == 0 || up.find("TELEPLAY BY") == 0)
            return &page.Credit;
        if (up.find("BASED ON") == 0 || up.find("STORY BY") == 0)
            return &page.Source;
        if (block == 0 || page.Title.empty())
            return &page.Title;
        return page.Credit.empty() ? &page.Title : &page.Authors;
    }

    void ReadParagraph(const pugi::xml_node& p, bool inPair)
    {
        uint32_t line = lines_.LineOf(p.offset_debug());
        ElementType t = ElementTypeOfFdx(p.attribute("Type").value(), p.attribute(OwnTypeAttribute).value(),
                                         p.attribute("Alignment").value());
        if (std::string_view(p.attribute("StartsNewPage").value()) == "Yes" && !script_.Records.empty()) {
            int brk = ElementTypeNamed(p.attribute(OwnBreakAttribute).value());
            AddImported(script_, DefaultFormatOf(IsPageBreak(static_cast<ElementType>(brk < 0 ? 0 : brk))
                                                     ? static_cast<ElementType>(brk)
                                                     : Type::ForcedPageBreak),
                        " ", line);
        }
        std::string text = RunsText(p);
        if (IsPageBreak(t)) {
            AddImported(script_, DefaultFormatOf(t), " ", line);
            return;
        }
        ElementFormat format = DefaultFormatOf(t);
        uint8_t suffix = PlainNameSuffix;
        bool underName = !script_.Records.empty() && script_.Records.back().Format.Type == Type::CharacterName;
        if (t == Type::CharacterName) {
            Cue cue = ParseCue(text);
            text = cue.Name;
            suffix = cue.NameSuffix;
        } else if (t == Type::Parenthetical) {
            text = ParentheticalText(text);
            if (underName && IsContinuationText(text)) {
                text = std::string(gSettings.ContdText.View());
                suffix = 19;
            }
        } else if (t == Type::NewAct) {
            text = NewActText(text);
        }
        if (pugi::xml_attribute space = p.attribute("SpaceBefore"))
            SetSpaceBefore(format, space.as_uint());
        ScriptRecord& r = AddImported(script_, format, text, line, suffix);
        if (t == Type::CharacterName && inPair)
            r.DualDialogue = cuesInPair_++ > 0;
        if (IsSceneLike(t) && t != Type::Shot)
            script_.SceneNumbers.push_back({script_.Records.size() - 1, p.attribute("Number").value()});
    }

    // A paragraph's own space before it, in points (12 a line): the blank lines before the
    // element; a speech's line after an empty line takes the format for that.
    static void SetSpaceBefore(ElementFormat& format, unsigned points)
    {
        uint8_t lines = static_cast<uint8_t>(std::min(points / 12, 9u));
        const ElementFormat& follow = gSettings.DialogueFollowFormat;
        if (format.Type == Type::Dialogue && lines == SpacingTens(follow) && lines != SpacingTens(format))
            format = follow;
        else
            SetSpacingTens(format, lines);
    }

    ImportedScript& script_;
    const LineIndex& lines_;
    int cuesInPair_ = 0;
};

} // namespace

bool ImportFdx(std::string_view bytes, ImportedScript& script, ImportFault& fault)
{
    std::string utf8;
    if (!ReadAsUtf8(bytes, utf8, script.Text, fault.Line)) {
        fault.What = "the file is neither UTF-8 nor Windows-1252 text";
        return false;
    }
    LineIndex lines(utf8);
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) {
        fault.Line = lines.LineOf(parsed.offset);
        fault.What = std::string("the file is not well-formed XML (") + parsed.description() + ")";
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "FinalDraft") {
        fault.Line = lines.LineOf(root.offset_debug());
        fault.What = "this is not a Final Draft file (it begins with <" + std::string(root.name()) + "> and not <FinalDraft>)";
        return false;
    }
    pugi::xml_node content = root.child("Content");
    if (!content) {
        fault.Line = lines.LineOf(root.offset_debug());
        fault.What = "the Final Draft file holds no script (it has no <Content>)";
        return false;
    }
    FdxReader reader(script, lines);
    reader.ReadContent(content);
    reader.ReadTitlePage(root.child("TitlePage").child("Content"));
    auto notes = root.child("ScriptNotes").children("ScriptNote");
    script.Notes += static_cast<uint32_t>(std::distance(notes.begin(), notes.end()));
    return true;
}

} // namespace qm
