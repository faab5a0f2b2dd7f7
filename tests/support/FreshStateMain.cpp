// Test main for the core suites: every test starts from the program's start values, also when
// the test before it ended early on a failed assertion or an exception.
#include <gtest/gtest.h>

#include "core/State.h"

namespace {

class TFreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { gangflur::ResetState(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshState);
    return RUN_ALL_TESTS();
}
