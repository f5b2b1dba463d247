// A small script built in the test, drawn on the virtual screen, and the screen read back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/display.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/element_linking.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "platform/heap.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "shell/reset_state.h"

namespace qm::test {

struct Paragraph {
    ElementFormat format;
    std::string text;
    bool newGroup = true;  // the element opens a layout group of its own
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        SelectTextMode(ColourTextMode);
    }

    // Replaces the script by paras; the element at index `current` is made current, with its text
    // in EditLine and the cursor at its start.
    void Build(const std::vector<Paragraph>& paras, size_t current = 0)
    {
        elements.clear();
        ScreenOutput = false;  // no drawing while the script is put together
        NewScriptList();
        for (size_t i = 0; i < paras.size(); ++i) {
            if (i == 0) {
                CurrentElement->Format = paras[0].format;
            } else {
                NewElementFormat = paras[i].format;
                InsertElementAfter();
            }
            ClearEditLine();
            TextCopy(EditLine, paras[i].text.c_str());
            elements.push_back(CurrentElement);
        }
        CommitEditLine();
        BuildGroups(paras);
        MakeCurrent(current);
        ScreenOutput = true;
        DrawElement(false);
    }

    void MakeCurrent(size_t index)
    {
        CommitEditLine();
        CurrentElement = elements[index];
        LoadEditLine();
        CursorPos = 0;
        CursorLine = 1;
    }

    // Layout groups as the paras ask for, numbered 1, 2, 3 ... in order.
    void BuildGroups(const std::vector<Paragraph>& paras)
    {
        LayoutGroup* last = nullptr;
        uint16_t number = 0;
        size_t i = 0;
        for (const Paragraph& para : paras) {
            if (i == 0 || para.newGroup) {
                auto* g = static_cast<LayoutGroup*>(HeapAlloc(sizeof(LayoutGroup)));
                std::memset(g, 0, sizeof *g);
                g->Number = static_cast<uint16_t>(500 + ++number);
                g->FirstElement = elements[i];
                g->NumberedAs = elements[i]->Format.Type;  // numbered as its type, with the number above
                g->Prev = last;
                if (last)
                    last->Next = g;
                else
                    FirstGroup = g;
                last = g;
            }
            elements[i]->Group = last;
            last->ElementCount++;
            last->LineTotal = static_cast<uint16_t>(last->LineTotal + elements[i]->LineCount +
                                                    (last->FirstElement == elements[i] ? 0 : SpacingTens(elements[i]->Format)));
            ++i;
        }
        LastGroup = last;
        GroupsStale = 0;
        StructureChanged = 0;  // the numbers are the test's
    }

    // A screen row (from 1) as text, trailing blanks trimmed.
    static std::string Row(int screenRow)
    {
        std::string s;
        for (int c = 0; c < ScreenColumns; ++c)
            s += static_cast<char>(VideoMemory[screenRow - 1][c].Char);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // A window row (from 1).
    static std::string WindowRow(int row) { return Row(row + 1); }
    static uint8_t AttrAt(int column, int screenRow) { return VideoMemory[screenRow - 1][column - 1].Attr; }

    // Draws the whole window around the current element, as the editor does after a change.
    void Redraw()
    {
        RedrawWindow();
        DrawElement(true);
        ExpectScriptSound();
    }

    // The script model holds together and LineStarts describes the current element.
    static void ExpectScriptSound()
    {
        EXPECT_EQ(CheckScriptInvariants(), "");
        uint8_t s = SpacingUnits(CurrentElement->Format) > 1 ? SpacingUnits(CurrentElement->Format) : 1;
        uint16_t length = LengthOfText(EditLine);
        if (length == 0)
            return;
        EXPECT_EQ(LineStarts[1], 0);
        for (int r = 1; r + s <= CurrentElement->LineCount; r += s)
            EXPECT_LT(LineStarts[r + 1], LineStarts[r + s + 1]) << "row " << r;
        EXPECT_EQ(LineStarts[CurrentElement->LineCount + 1], length + 1);
    }

    std::vector<Element*> elements;
};

// Formats for tests: the defaults of the settings, varied where a case needs it.
inline ElementFormat Fmt(uint8_t left, uint8_t right, uint8_t spacing, uint8_t style, ElementType type)
{
    return ElementFormat{left, right, spacing, style, type};
}

} // namespace qm::test
