// Writing the open script as FDX: Final Draft's skeleton with one paragraph per element, text
// runs for the styles and revision marks, scene numbers where the scenes are locked, page breaks
// as new pages, dual dialogue paired, the title page, and the element settings of the formats
// in use.
#include "interchange/fdx.h"

#include <cstdio>
#include <pugixml.hpp>

#include "interchange/element_mapping.h"
#include "interchange/fdx_mapping.h"
#include "interchange/foreign_text.h"
#include "interchange/script_numbers.h"
#include "model/format_codes.h"
#include "model/settings.h"
#include "model/title_page.h"

namespace qm {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string Out;
    void write(const void* data, size_t size) override { Out.append(static_cast<const char*>(data), size); }
};

std::string Utf8Of(std::string_view cp437)
{
    std::string out;
    AppendForeignText(out, cp437);
    return out;
}

// Inches from the page's left edge to a screen column (at ten characters an inch, the paper
// column is the screen column + 5).
std::string Inches(unsigned column)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", (column + 5) / 10.0);
    return text;
}

class FdxWriter {
public:
    std::string Write()
    {
        records_ = WritersScript();
        numbers_ = SceneNumbersOf(records_);
        showNumbers_ = SceneNumbersShown(records_);

        pugi::xml_node decl = doc_.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        decl.append_attribute("standalone") = "no";
        root_ = doc_.append_child("FinalDraft");
        root_.append_attribute("DocumentType") = "Script";
        root_.append_attribute("Template") = "No";
        root_.append_attribute("Version") = "5";
        content_ = root_.append_child("Content");
        for (index_ = 0; index_ < records_.size(); ++index_)
            WriteElement(records_[index_]);
        WriteTitlePage();
        WriteElementSettings();

        StringWriter writer;
        doc_.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n";
        size_t declEnd = writer.Out.find("?>");
        out += writer.Out.substr(declEnd == std::string::npos ? 0 : writer.Out.find('\n', declEnd) + 1);
        return out;
    }

private:
    void WriteElement(const ScriptRecord& r)
    {
        ElementType t = r.Format.Type;
        if (IsPageBreak(t)) {
            bool carried = index_ + 1 < records_.size() && !IsPageBreak(records_[index_ + 1].Format.Type);
            if (carried) {
                pendingBreak_ = t;  // the next paragraph starts the new page
                return;
            }
        }
        pugi::xml_node parent = ParentFor(r);
        pugi::xml_node p = parent.append_child("Paragraph");
        if (t == Type::CharacterName && parent == content_)
            lastCue_ = p;
        bool exact = true;
        p.append_attribute("Type") = std::string(FdxTypeOf(t, exact)).c_str();
        if (!exact)
            p.append_attribute(OwnTypeAttribute) = ElementTypeName(t);
        if (t == Type::Title)
            p.append_attribute("Alignment") = "Center";
        if (pendingBreak_ >= 0) {
            p.append_attribute("StartsNewPage") = "Yes";
            if (pendingBreak_ != Type::ForcedPageBreak)
                p.append_attribute(OwnBreakAttribute) = ElementTypeName(static_cast<ElementType>(pendingBreak_));
            pendingBreak_ = -1;
        }
        if (showNumbers_ && !numbers_[index_].empty() && IsSceneLike(t))
            p.append_attribute("Number") = numbers_[index_].c_str();
        uint8_t tens = SpacingTens(r.Format);
        if (tens != SpacingTens(DefaultFormatOf(t)))
            p.append_attribute("SpaceBefore") = unsigned(tens) * 12;
        if (IsPageBreak(t))
            return;
        WriteRuns(p, ShownText(r));
    }

    // The text as Final Draft shows it: a cue with its extension and mark, an act with its
    // number, the continuation parenthetical in its brackets.
    std::string ShownText(const ScriptRecord& r) const
    {
        ElementType t = r.Format.Type;
        if (t == Type::CharacterName)
            return CueText(r.Text, r.NameSuffix);
        if (t == Type::Parenthetical)
            return ShownParenthetical(r.Text);
        if (t == Type::NewAct && UpperText(r.Text) == "ACT" && !numbers_[index_].empty())
            return r.Text + " " + numbers_[index_];
        return r.Text;
    }

    // Where a paragraph goes: a speech whose name is marked dual goes, with the speech before
    // it, into one DualDialogue.
    pugi::xml_node ParentFor(const ScriptRecord& r)
    {
        ElementType t = r.Format.Type;
        if (t == Type::CharacterName) {
            if (r.DualDialogue && lastCue_ && !pair_) {
                pugi::xml_node holder = content_.insert_child_before("Paragraph", lastCue_);
                pair_ = holder.append_child("DualDialogue");
                for (pugi::xml_node n = lastCue_; n;) {
                    pugi::xml_node next = n.next_sibling();
                    pair_.append_move(n);
                    n = next;
                }
                lastCue_ = pugi::xml_node();
                return pair_;
            }
            pair_ = pugi::xml_node();
            return content_;
        }
        if (t == Type::Dialogue || t == Type::Parenthetical)
            return pair_ ? pair_ : content_;
        pair_ = pugi::xml_node();
        lastCue_ = pugi::xml_node();
        return content_;
    }

    // One text run for each stretch of the same styles; a revision mark begins a stretch with a
    // revision of its own (alternating 1 and 2, so that each mark reads back as one).
    void WriteRuns(pugi::xml_node p, const std::string& text)
    {
        unsigned styles = 0;
        int revised = 0;
        std::string run;
        bool markPending = false;
        auto flush = [&](bool force) {
            if (run.empty() && !force)
                return;
            pugi::xml_node node = p.append_child("Text");
            if (styles)
                node.append_attribute("Style") = FdxStyleText(styles).c_str();
            if (revised)
                node.append_attribute("RevisionID") = revised;
            node.append_child(pugi::node_pcdata).set_value(Utf8Of(run).c_str());
            run.clear();
            markPending = false;
        };
        for (char c : text) {
            unsigned char b = static_cast<unsigned char>(c);
            unsigned next = styles;
            switch (b) {
            case SwitchStyleBOn: next |= FdxBold; break;
            case SwitchStyleBOff: next &= ~unsigned(FdxBold); break;
            case SwitchStyleYOn: next |= FdxItalic; break;
            case SwitchStyleYOff: next &= ~unsigned(FdxItalic); break;
            case SwitchStyleUOn: next |= FdxUnderline; break;
            case SwitchStyleUOff: next &= ~unsigned(FdxUnderline); break;
            default: break;
            }
            if (IsStyleSwitch(c)) {
                if (next != styles) {
                    flush(markPending);
                    styles = next;
                }
                continue;
            }
            if (c == '*') {
                flush(markPending);
                revised = revised == 1 ? 2 : 1;
                markPending = true;
                continue;
            }
            run += c;
        }
        flush(markPending || !p.child("Text"));
    }

    void WriteTitlePage()
    {
        if (gTitlePage.Empty())
            return;
        pugi::xml_node content = root_.append_child("TitlePage").append_child("Content");
        static constexpr const char* Alignments[7] = {"Center", "Center", "Center", "Center", "Right", "Left", "Right"};
        for (size_t f = 0; f < 7; ++f) {
            const TitleLines& lines = gTitlePage.*TitlePageFields[f].Lines;
            if (lines.empty())
                continue;
            if (content.first_child())
                content.append_child("Paragraph").append_child("Text");  // a blank line between fields
            for (const std::string& line : lines) {
                pugi::xml_node p = content.append_child("Paragraph");
                p.append_attribute("Alignment") = Alignments[f];
                p.append_attribute(OwnFieldAttribute) = std::string(TitlePageFields[f].Key).c_str();
                WriteRuns(p, line);
            }
        }
        for (const TitlePageEntry& e : gTitlePage.Other) {
            content.append_child("Paragraph").append_child("Text");
            for (const std::string& line : e.Lines) {
                pugi::xml_node p = content.append_child("Paragraph");
                p.append_attribute("Alignment") = "Left";
                p.append_attribute(OwnEntryAttribute) = e.Key.c_str();
                WriteRuns(p, line);
            }
        }
    }

    // The layout of each of Final Draft's paragraph types, from the formats in use.
    void WriteElementSettings()
    {
        const ElementType types[] = {Type::Action, Type::SceneHeading, Type::Shot, Type::CharacterName, Type::Dialogue,
                                     Type::Parenthetical, Type::Transition, Type::NewAct, Type::EndOfAct};
        for (ElementType t : types) {
            ElementFormat f = DefaultFormatOf(t);
            bool exact = true;
            pugi::xml_node s = root_.append_child("ElementSettings");
            s.append_attribute("Type") = std::string(FdxTypeOf(t, exact)).c_str();
            pugi::xml_node font = s.append_child("FontSpec");
            font.append_attribute("Font") = "Courier Final Draft";
            font.append_attribute("Size") = "12";
            if (HasCaps(f.StyleCode))
                font.append_attribute("Style") = "AllCaps";
            pugi::xml_node para = s.append_child("ParagraphSpec");
            bool right = t == Type::Transition && gSettings.TransitionsFlushRight;
            para.append_attribute("Alignment") = right ? "Right" : "Left";
            para.append_attribute("FirstIndent") = "0.00";
            para.append_attribute("Leading") = "Regular";
            para.append_attribute("LeftIndent") = Inches(f.LeftMargin).c_str();
            para.append_attribute("RightIndent") = Inches(f.RightMargin).c_str();
            para.append_attribute("SpaceBefore") = unsigned(SpacingTens(f)) * 12;
            para.append_attribute("Spacing") = SpacingUnits(f) > 1 ? unsigned(SpacingUnits(f)) : 1u;
            para.append_attribute("StartsNewPage") = "No";
        }
    }

    pugi::xml_document doc_;
    pugi::xml_node root_, content_;
    pugi::xml_node pair_;     // the DualDialogue being filled
    pugi::xml_node lastCue_;  // the paragraph of the last name outside a pair, with its speech after it
    std::vector<ScriptRecord> records_;
    std::vector<std::string> numbers_;
    size_t index_ = 0;
    bool showNumbers_ = false;
    int pendingBreak_ = -1;  // the type of the page break the next paragraph carries; -1 for none
};

} // namespace

std::string ExportFdx()
{
    FdxWriter writer;
    return writer.Write();
}

} // namespace qm
