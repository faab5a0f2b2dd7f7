// Program start and "Stop" through the recording host.
#include <gtest/gtest.h>

#include "core/Commands.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

TEST(Commands, StopEndsPausesAndEnablesTheMenus) {
    testing::TRecordingHost host;
    host.menusEnabled = false;
    StopCommand(host);
    EXPECT_EQ(Delay, -1);
    EXPECT_TRUE(host.menusEnabled);
    EXPECT_EQ(host.log, std::vector<std::string>{"menus 1"});
}

TEST(Commands, StartSeedsFromTheClockAndClearsOnlyTheBoard) {
    // A negative seed cannot pass the check below, so the start must have replaced it.
    SeedValue = -5;
    // The board runs to row 40 and column 60 inclusive: this is its last cell, and (41, 0) lies
    // just below it.
    Grid(40, 60) = cellWall;
    Grid(41, 0) = cellWall;
    StartProgram();
    EXPECT_GE(SeedValue, 0);
    EXPECT_EQ(Grid(40, 60), cellOpen);
    EXPECT_EQ(Grid(41, 0), cellWall);
}

} // namespace
} // namespace gangflur
