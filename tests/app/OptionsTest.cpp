// Flags and script lines: every number must be finite and bounded, so no run can hang or overflow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScriptRunner.h"

namespace {

// Each flag and value is parsed on its own, so a refusal comes from that value and not from a
// clash with another flag.
TEST(Options, BadNumbersAndEmptyValuesAreRefused) {
    // Some rows are plain numbers that are merely out of bounds: a frame time of 5 is refused
    // where 0.5 is taken below, and 99999999999 is more than a 32-bit int holds. 1e-40 is above
    // zero, yet too small for a normal float, so a check for "positive" alone would let it
    // through.
    const std::vector<std::vector<std::string>> bad = {
        {"--frame-time", "nan"},   {"--frame-time", "inf"},
        {"--frame-time", "1e-40"}, {"--frame-time", "0"},
        {"--frame-time", "-1"},    {"--frame-time", "5"},
        {"--max-seconds", "nan"},  {"--max-seconds", "-inf"},
        {"--max-seconds", "1e30"}, {"--max-seconds", "1e-40"},
        {"--frames", "1e30"},      {"--frames", "99999999999"},
        {"--seed", "-1"},          {"--scene", ""},
        {"--script", ""},          {"--data-dir", ""},
        {"--screenshot", ""},      {"--resources", ""},
        {"--level", "0"},          {"--level", "-3"},
        {"--level", "two"},        {"--level", ""},
        {"--level", "1e9"},        {"--size", "0x0"},
        {"--size", "1280"},        {"--size", "1280x-768"},
        {"--size", "99999x768"},   {"--size", "x768"},
        {"--body-trace", ""},      {"--view-check", "nan"},
        {"--view-check", "-1"},    {"--view-check", "1e30"},
        {"--view-check", ""},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " '" + args[1] + "'");
        std::string error;
        EXPECT_FALSE(cellblock::ParseOptions(args, &error));
        // The message must name the flag at fault. The string is new for each row, so an earlier
        // row's message cannot satisfy this.
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(Options, NumbersInRangeAreTaken) {
    std::string error;
    auto o = cellblock::ParseOptions({"--frame-time", "0.5", "--max-seconds", "600", "--frames", "100",
                                      "--scene", "Demo", "--size", "800x600", "--view-check", "0"},
                                     &error);
    // A refusal leaves nothing to read through o, so the test has to stop here.
    ASSERT_TRUE(o) << error;
    EXPECT_FLOAT_EQ(o->frameTime, 0.5f);
    EXPECT_DOUBLE_EQ(o->maxSeconds, 600);
    EXPECT_EQ(o->frames, 100);
    EXPECT_EQ(o->scene, "Demo");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    // Zero is accepted for this flag, though --frame-time refuses it; -1 is refused for both.
    EXPECT_EQ(o->viewCheck, 0.0f);
}

TEST(Options, ALevelFlagChoosesOneLevelAndNoScene) {
    std::string error;
    auto o = cellblock::ParseOptions({"--level", "3"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level, 3);
    EXPECT_FALSE(o->survival);
    o = cellblock::ParseOptions({"--survival"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->survival);
    // Level 0 stands for no level chosen, which fits with "--level 0" being refused as input.
    EXPECT_EQ(o->level, 0);
    // Every flag here is valid alone; only the pairing is refused, whichever of level and survival
    // comes first.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--level", "1", "--survival"},
                                               {"--survival", "--scene", "Demo"},
                                               {"--scene", "Demo", "--level", "2"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        EXPECT_FALSE(cellblock::ParseOptions(args, &error));
        EXPECT_FALSE(error.empty());
    }
}

// The numbers are checked as the text loads, before any step runs. Finite values can fail too:
// "stick 2 0 1" is out of range, and the last number of a goto may not be negative, though a
// coordinate may.
TEST(ScriptLines, BadNumbersAreBadLines) {
    for (const char* line :
         {"wait 1e30", "wait nan", "wait inf", "wait -1", "frames 1e30", "frames nan", "frames -2",
          "stick 0 1 1e30", "stick nan 0 1", "stick 2 0 1", "drag A 1e30 0", "drag A 0 nan", "goto 1 nan 5",
          "goto 1e30 0 5", "goto 1 2 -1", "goto Door inf", "goto Door soon"}) {
        SCOPED_TRACE(line);
        cellblock::ScriptRunner script;
        std::string error;
        EXPECT_FALSE(script.LoadText(std::string(line) + "\n", "s.txt", &error));
        EXPECT_NE(error.find("s.txt:1: bad number"), std::string::npos) << error;
    }
}

TEST(ScriptLines, UntilTakesAProbeAndABoundedTime) {
    for (const char* line : {"until level_state eu_end 5", "until probe level_state eu_end nan",
                             "until probe level_state eu_end -1", "until probe level_state 5"}) {
        SCOPED_TRACE(line);
        cellblock::ScriptRunner script;
        std::string error;
        EXPECT_FALSE(script.LoadText(std::string(line) + "\n", "s.txt", &error));
        // The causes differ, from a missing word to a bad time, so only the file and line are
        // checked.
        EXPECT_NE(error.find("s.txt:1: "), std::string::npos) << error;
    }
    // Loading checks only the form of a line: evil >9 and evil <3 could not both hold at once, yet
    // both load.
    cellblock::ScriptRunner script;
    std::string error;
    EXPECT_TRUE(
        script.LoadText("until probe level_state eu_end 30\nexpect probe evil >9\nexpect probe evil <3\n"
                        "print level_clock\ngoto -12 2.5 10\ngoto Door_1 4\n",
                        "s.txt", &error))
        << error;
}

TEST(ScriptLines, AnyWhiteSpaceIsABlankLine) {
    cellblock::ScriptRunner script;
    std::string error;
    EXPECT_TRUE(script.LoadText("\v\n \f\t\r\n\v# note\nwait 0.5\v\nframes 3\n  \n", "s.txt", &error))
        << error;
    // Steps are still waiting, so the wait and frames lines were kept and not swallowed as blanks.
    EXPECT_FALSE(script.finished());
}

}  // namespace
