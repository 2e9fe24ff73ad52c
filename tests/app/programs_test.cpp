// The two programs: `fivedays` runs headless without any front-end library loaded, and hands
// what asks for the window to `fivedays-desktop` beside it, which answers as `fivedays` would.

#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"

using testing_support::runCommand;
using testing_support::runFivedays;

TEST(Programs, TheHeadlessProgramLinksNoWindowSoundGraphicsOrHttpLibrary) {
    auto libs = runCommand(std::string("ldd ") + FIVEDAYS_BIN);
    ASSERT_EQ(libs.code, 0) << libs.output;
    for (const char* lib : {"libSDL2", "libGL", "libEGL", "libX11", "libwayland", "libpulse", "libasound", "libcurl",
                            "libssl", "libgnutls"})
        EXPECT_EQ(libs.output.find(lib), std::string::npos) << lib << " is linked:\n" << libs.output;
    // And it still runs the house.
    auto r = runFivedays("sim --scene Scene --frames 1");
    EXPECT_EQ(r.code, 0) << r.output;
}

#ifdef FIVEDAYS_DESKTOP_BIN
TEST(Programs, WhatAsksForTheWindowIsHandedToTheDesktopProgram) {
    // The window's help lists its own options and the commands, from either program.
    auto desktop = runCommand(std::string(FIVEDAYS_DESKTOP_BIN) + " --help");
    ASSERT_EQ(desktop.code, 0) << desktop.output;
    EXPECT_NE(desktop.output.find("--screenshot"), std::string::npos) << desktop.output;
    for (const char* args : {"--help", "desktop --help"}) {
        auto r = runFivedays(args);
        EXPECT_EQ(r.code, 0) << args << ": " << r.output;
        EXPECT_EQ(r.output, desktop.output) << args;
    }
    // A bad window option is refused by the window, with its exit code.
    auto bad = runFivedays("--size big");
    EXPECT_EQ(bad.code, 2) << bad.output;
    EXPECT_NE(bad.output.find("--size needs WIDTHxHEIGHT"), std::string::npos) << bad.output;
    // Commands stay in the headless program.
    auto sim = runFivedays("sim --help");
    EXPECT_EQ(sim.code, 0) << sim.output;
    EXPECT_EQ(sim.output.find("--screenshot"), std::string::npos) << sim.output;
}
#endif
