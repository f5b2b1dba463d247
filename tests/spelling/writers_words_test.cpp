// The writer's own dictionary: a file of UTF-8 words, one a line, made on the first word, written
// whole each time, read back in the next session; a failed write loses nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs/dialogs.h"
#include "platform/file_store.h"
#include "shell/reset_state.h"
#include "spelling/writers_words.h"
#include "support/fixture_dictionary.h"
#include "support/scenario.h"

namespace qm {
namespace {

using test::FileContents;
using test::FixtureDictionary;

TEST(WritersWords, AddedWordsAreWrittenInUtf8AndKnownAgainInTheNextSession)
{
    ResetAllState();
    FixtureDictionary dictionary({"door"});
    EXPECT_FALSE(IsWritersWord("Zorblax"));
    EXPECT_TRUE(AddWritersWord("Zorblax"));
    EXPECT_TRUE(AddWritersWord("caf\x82"));
    EXPECT_TRUE(AddWritersWord("ZORBLAX")) << "a word already there is not added twice";
    EXPECT_EQ(FileContents(dictionary.WordsFile()), "Zorblax\ncaf\xC3\xA9\n");
    ResetAllState();  // the next session reads the file
    EXPECT_TRUE(IsWritersWord("zorblax"));
    EXPECT_TRUE(IsWritersWord("CAF\x90"));
    EXPECT_FALSE(IsWritersWord("door"));
}

TEST(WritersWords, AFileEditedByHandIsReadAsFarAsItCanBe)
{
    ResetAllState();
    FixtureDictionary dictionary({"door"});
    std::filesystem::create_directories(std::filesystem::path(dictionary.WordsFile()).parent_path());
    // Windows line ends, an empty line, a word with a character the screen cannot show, bad UTF-8.
    std::ofstream(dictionary.WordsFile()) << "Quentin\r\n\nfoo\xE4\xB8\xAD" "bar\nna\xC3\xAFve\nbad\xC3\n";
    EXPECT_TRUE(IsWritersWord("QUENTIN"));
    EXPECT_TRUE(IsWritersWord("na\x8Bve"));
    EXPECT_FALSE(IsWritersWord("foobar"));
    EXPECT_FALSE(IsWritersWord("bad"));
}

int FullDisk(const char*, size_t) { return 28; }  // ENOSPC

TEST(WritersWords, AFailedWriteIsReportedLeavesTheFileAndKeepsTheWordForTheSession)
{
    ResetAllState();
    FixtureDictionary dictionary({"door"});
    ASSERT_TRUE(AddWritersWord("Quentin"));
    test::Scenario s;
    FixtureDictionary::Use();
    bool added = true;
    WriteFault = FullDisk;
    s.Run("<Enter>", [&] { added = AddWritersWord("Zorblax"); });
    WriteFault = nullptr;
    EXPECT_FALSE(added);
    EXPECT_EQ(FileContents(dictionary.WordsFile()), "Quentin\n");
    EXPECT_TRUE(IsWritersWord("Zorblax"));
    bool told = false;
    for (int i = 1; i < 6; ++i)
        told = told || MessageLines[i].View().find("could not be added") != std::string_view::npos;
    EXPECT_TRUE(told);
}

} // namespace
} // namespace qm
