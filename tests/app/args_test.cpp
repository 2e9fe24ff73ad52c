// The one argument parser of every command, and --help on each command of the program.

#include "app/args.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/run_options.h"
#include "support/run_command.h"

namespace {

// Everything one parse leaves behind. The -1 defaults lie outside the ranges accepted for both
// numbers, so a value that was never written cannot pass for a parsed one.
struct Parsed {
    std::string scene;
    double seconds = -1;
    long frames = -1;
    bool fast = false;
    std::vector<std::string> watches;
    app::RunOptions run;
    int code = 0;
    std::string out, err;
};

// Builds a fresh parser and result on each call, so no value carries over from one case to the
// next. The options are bound to fields of the local result, which is declared before the parser
// and so outlives it.
Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    app::Args a("fivedays try", "--scene NAME [options]", "Tries the parser.");
    // The two numbers are the accepted range, and the last text completes the error: with a range
    // of 1 to 1000, "--frames 0" gives "--frames needs a whole number above 0".
    a.text("--scene", "NAME", "a scene", p.scene)
        .number("--seconds", "S", "seconds", p.seconds, 0, 100, "a number of seconds")
        .whole("--frames", "N", "frames", p.frames, 1, 1000, "a whole number above 0")
        .flag("--fast", "quickly", p.fast)
        .texts("--path", "PATH", "paths", p.watches);
    // Adds the shared options, such as --awake, --enable and --seed, whose values land in p.run.
    // This has to come before a.parse, or they would be refused as unknown arguments.
    p.run.addTo(a);
    std::ostringstream out, err;
    p.code = a.parse(args, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

TEST(Args, ReadsValuesInOrderAndNamesWhatIsWrong) {
    // Covers a fraction, 1/4 read as 0.25, and a repeated option, whose values are gathered in the
    // order given.
    Parsed ok = parse({"--scene", "Scene", "--seconds", "1/4", "--frames", "30", "--fast", "--path", "A", "--path",
                       "B/C", "--awake", "--enable", "Player", "--disable", "HexlaParent.EnemyAIHexla", "--seed", "7"});
    EXPECT_EQ(ok.code, app::Args::kGo) << ok.err;
    EXPECT_EQ(ok.scene, "Scene");
    EXPECT_DOUBLE_EQ(ok.seconds, 0.25);
    EXPECT_EQ(ok.frames, 30);
    EXPECT_TRUE(ok.fast);
    EXPECT_EQ(ok.watches, (std::vector<std::string>{"A", "B/C"}));
    EXPECT_TRUE(ok.run.awake);
    EXPECT_EQ(ok.run.seed, 7);
    // Both --enable and --disable append to this one list, as true and false, which keeps their
    // order relative to each other. The size is asserted because the lines below index into it.
    ASSERT_EQ(ok.run.switches.size(), 2u);
    EXPECT_EQ(ok.run.switches[0], std::make_pair(std::string("Player"), true));
    EXPECT_EQ(ok.run.switches[1], std::make_pair(std::string("HexlaParent.EnemyAIHexla"), false));
    // The largest seed is taken exactly, and a number may carry an exponent.
    Parsed top = parse({"--seed", "9007199254740992", "--seconds", "2.5e1"});
    EXPECT_EQ(top.code, app::Args::kGo) << top.err;
    // This is 2^53. The next integer has no exact double and would round down to this one, so
    // reading the seed through a double would let through the 9007199254740993 that the table
    // below expects to be refused.
    EXPECT_EQ(top.run.seed, 9007199254740992L);
    EXPECT_DOUBLE_EQ(top.seconds, 25);

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--scene"}, "--scene needs a name"},
        {{"--scene", "--fast"}, "--scene needs a name"},  // an option where the value should be
        {{"--seconds", "soon"}, "--seconds needs a number of seconds"},
        {{"--seconds", "500"}, "--seconds needs a number of seconds"},
        {{"--seconds", "1/0"}, "--seconds needs a number of seconds"},
        {{"--frames", "2.5"}, "--frames needs a whole number above 0"},
        {{"--frames", "0"}, "--frames needs a whole number above 0"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        // Decimal integers where an integer is asked: no hexadecimal, exponent, space or
        // rounding of a number beyond the range.
        {{"--seed", "0x10"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", "1e5"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", " 5"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", "5 "}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", "+5"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", "9007199254740993"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a whole number from 0 to 2^53 (9007199254740992)"},
        {{"--frames", "3.0"}, "--frames needs a whole number above 0"},
        {{"--seconds", "0x10"}, "--seconds needs a number of seconds"},
        {{"--seconds", " 5"}, "--seconds needs a number of seconds"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds"},
        {{"--seconds", "1/ 4"}, "--seconds needs a number of seconds"},
        {{"--seconds", "."}, "--seconds needs a number of seconds"},
        {{"--seconds", "1e"}, "--seconds needs a number of seconds"},
        {{"--settings"}, "--settings needs a file"},
        {{"--enable"}, "--enable needs an object path"},
        {{"--scene", "A", "--bogus"}, "unknown argument \"--bogus\""},
        {{"Scene"}, "unknown argument \"Scene\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Parsed p = parse(c.args);
        EXPECT_EQ(p.code, 2);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the error begins with this text. The newline in it makes the message end there too, with
        // nothing appended.
        EXPECT_EQ(p.err.rfind("fivedays try: " + c.message + "\n", 0), 0u) << p.err;
        EXPECT_NE(p.err.find("fivedays try --help"), std::string::npos) << p.err;
        EXPECT_TRUE(p.out.empty());
    }
}

TEST(Args, HelpPrintsTheWholeUsageAndStops) {
    // The second set puts -h between a valid option and an unknown one: help must win before
    // --bogus is reported. The first set spells out its type because the loop deduces the element
    // type from it.
    for (auto args : {std::vector<std::string>{"--help"}, {"--scene", "A", "-h", "--bogus"}}) {
        Parsed p = parse(args);
        EXPECT_EQ(p.code, 0);
        EXPECT_TRUE(p.err.empty());
        EXPECT_EQ(p.out.rfind("usage: fivedays try --scene NAME [options]\nTries the parser.\n", 0), 0u) << p.out;
        // The list mixes options declared in parse() with those added by RunOptions, so the usage
        // must cover both sources.
        for (const char* option : {"--scene NAME", "--seconds S", "--fast", "--awake", "--enable PATH[.Component]",
                                   "--disable", "--seed N", "--settings FILE", "--help"})
            EXPECT_NE(p.out.find(option), std::string::npos) << option;
    }
}

// Every command of the program answers --help with its whole usage and exit code 0.
TEST(Args, EveryCommandHasItsHelp) {
    struct Case {
        std::string args;
        std::vector<std::string> mentions;
    };
    // The third row asks for help after another option, which must still print the usage instead
    // of running the scene.
    const Case cases[] = {
        {"--help", {"usage: fivedays", "commands", "sim ", "plan "}},
        {"sim --help", {"usage: fivedays sim", "--scene NAME", "--seconds", "--awake", "--drive-to", "--watch"}},
        {"sim --scene Scene --help", {"usage: fivedays sim"}},
        {"plan --help", {"usage: fivedays plan", "--out FILE.png", "--scale"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Runs the built program as a command, so this also covers the choice of command, which
        // parse() above bypasses.
        auto r = testing_support::runFivedays(c.args);
        EXPECT_EQ(r.code, 0) << r.output;
        for (auto& m : c.mentions) EXPECT_NE(r.output.find(m), std::string::npos) << m << "\n" << r.output;
    }
    // "simulate" starts with the valid command "sim", so this fails if commands are ever matched
    // by prefix.
    auto r = testing_support::runFivedays("simulate --scene Scene");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("unknown command \"simulate\""), std::string::npos) << r.output;
}
