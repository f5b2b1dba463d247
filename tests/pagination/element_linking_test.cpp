// Linking elements into the script: inserting after the current element, unlinking it and the
// redirection of the element references that follow it.
#include <gtest/gtest.h>

#include "model/editor_state.h"
#include "model/script_list.h"
#include "pagination/element_linking.h"
#include "support/script_builder.h"
#include "support/sound_script_test.h"

namespace qm {
namespace {

using test::BuildScript;
using test::Elements;
using test::GoTo;

class ElementLinking : public test::SoundScriptTest {};

TEST_F(ElementLinking, InsertAfterTheLastElementMakesANewLast)
{
    BuildScript({{Type::Action, "one"}});
    Element* first = CurrentElement;
    NewElementFormat = test::FormatOf(Type::CharacterName);
    InsertElementAfter();
    EXPECT_STREQ(first->Text, "one") << "the previous element is committed";
    Element* added = CurrentElement;
    EXPECT_EQ(LastElement, added);
    EXPECT_EQ(added->Next, nullptr);
    EXPECT_EQ(added->Prev, first);
    // The text of the new element lives in EditLine until it is committed, so the element itself
    // has none yet.
    EXPECT_EQ(added->Text, nullptr);
    EXPECT_EQ(added->NameSuffix, 18);
    EXPECT_EQ(added->LineCount, 1);
    EXPECT_EQ(added->Format.Type, Type::CharacterName);
    EXPECT_EQ(PagesStale, 1);
    // In the middle: the new element is linked both ways.
    GoTo(first);
    NewElementFormat = test::FormatOf(Type::Action);
    InsertElementAfter();
    // The chain is now first, the new element, added. Both neighbours must point to the newcomer,
    // or walks forward and backward would disagree.
    EXPECT_EQ(first->Next, CurrentElement);
    EXPECT_EQ(added->Prev, CurrentElement);
    EXPECT_EQ(CurrentElement->Next, added);
}

TEST_F(ElementLinking, UnlinkAtBothEndsAndOfTheOnlyElement)
{
    BuildScript({{Type::Action, "only"}});
    Element* only = CurrentElement;
    // A script keeps at least one element, so unlinking the only one leaves all three pointers on
    // it.
    UnlinkCurrentElement();
    EXPECT_EQ(FirstElement, only);
    EXPECT_EQ(LastElement, only);
    EXPECT_EQ(CurrentElement, only);

    BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}});
    auto all = Elements();
    GoTo(all[0]);
    // With no element before it, the removed one hands its place to its successor. Elsewhere the
    // predecessor becomes current, as the removal of "c" below shows.
    UnlinkCurrentElement();
    EXPECT_EQ(FirstElement, all[1]);
    EXPECT_EQ(CurrentElement, all[1]);
    EXPECT_EQ(all[1]->Prev, nullptr);
    EXPECT_EQ(TraceCode, 9);
    // The edit line is reloaded from the element that is now current. Otherwise it could still
    // hold the removed element's text, which a later commit would write into the wrong element.
    LoadEditLine();

    GoTo(all[2]);
    UnlinkCurrentElement();
    EXPECT_EQ(LastElement, all[1]);
    EXPECT_EQ(CurrentElement, all[1]);
    EXPECT_EQ(all[1]->Next, nullptr);
    EXPECT_EQ(TraceCode, 8);
    LoadEditLine();
    EXPECT_STREQ(EditLine, "b");
}

TEST_F(ElementLinking, UnlinkRedirectsEveryElementReference)
{
    Element** references[] = {&ReturnElement,    &BlockAnchor,       &BlockMovingEnd, &PreviousElement,
                              &ContinuationHome, &ResumedSpeechName, &JoinSuccessor,  &SplitSourceElement};
    // The script is built anew for each reference, because the previous round removed "b". All
    // references are set to "c" and then just the tested one to "b", so a redirection that touches
    // the wrong reference shows up.
    for (Element** ref : references) {
        BuildScript({{Type::Action, "a"}, {Type::Action, "b"}, {Type::Action, "c"}});
        auto all = Elements();
        GoTo(all[1]);
        for (Element** other : references)
            *other = all[2];
        *ref = all[1];
        PriorTextElement = all[1];
        UnlinkCurrentElement();
        // A reference to the removed "b" falls back to "a", the element before it. The number in
        // the message is the reference's index in the array above.
        EXPECT_EQ(*ref, all[0]) << "reference " << (ref - references[0]);
        for (Element** other : references) {
            if (other != ref) {
                EXPECT_EQ(*other, all[2]) << "an unrelated reference stays";
            }
        }
        // PriorTextElement is the exception: it is cleared instead of being moved to the preceding
        // element.
        EXPECT_EQ(PriorTextElement, nullptr);
        LoadEditLine();
    }
}

TEST_F(ElementLinking, UnlinkingAStructuralElementAsksForNumbering)
{
    struct Case {
        ElementType type;
        uint8_t structure;
    } cases[] = {{Type::SceneHeading, 1}, {Type::NewAct, 1}, {Type::LockedSceneInfo, 1}, {Type::Shot, 0},
                 {Type::Dialogue, 0}};
    for (const Case& c : cases) {
        // The second argument makes element 1 current, so the element of the tested type is the
        // one unlinked.
        BuildScript({{Type::Action, "a"}, {c.type, "b"}}, 1);
        // Cleared after building, so that the value checked below comes from the unlinking alone.
        StructureChanged = 0;
        UnlinkCurrentElement();
        EXPECT_EQ(StructureChanged, c.structure) << int(c.type);
        LoadEditLine();
    }
}

} // namespace
} // namespace qm
