// A test that starts from the program's start-up state and ends with the script model sound.
#pragma once
#include <gtest/gtest.h>

#include "pagination/invariants.h"
#include "shell/reset_state.h"

namespace qm::test {

class SoundScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { EXPECT_EQ(CheckScriptInvariants(), "") << "after the test"; }
};

} // namespace qm::test
