// Opening web pages: an address is refused or handed over whole, as one argument, and the
// desktop's opener is started without a shell.

#include "engine/services/browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks which addresses Browser::openURL hands to its opener and what the opener then does with
// them. A table of addresses runs against this recording opener, which reports success each time,
// so the result depends on the browser's own decision. A second test sets no opener and reads the
// browser's own record. The last one starts a real script through SpawnOpener and reads back the
// arguments it received.
class RecordingOpener : public Opener {
public:
    std::vector<std::vector<std::string>> calls;
    bool open(const std::vector<std::string>& argv, std::string&) override {
        calls.push_back(argv);
        return true;
    }
};

struct Case {
    std::string url;
    bool opened;
};

// Whitespace and the scheme decide, not shell characters: $(touch pwned) is refused for its space,
// while $(touch${IFS}pwned) is handed over unchanged. The scheme is matched without regard to
// case, and a scheme with nothing after it is refused.
const Case kCases[] = {
    {"https://fivedays.example/privacy", true},
    {"HTTP://fivedays.example/", true},
    {"https://store.example/app?id=com.fivedays.game&hl=en", true},
    {"https://fivedays.example/a'b\"c", true},
    {"https://fivedays.example/;rm -rf ~", false},  // the space
    {"https://fivedays.example/;touch${IFS}pwned", true},
    {"https://fivedays.example/$(touch pwned)", false},  // the space
    {"https://fivedays.example/$(touch${IFS}pwned)", true},
    {"https://fivedays.example/`id`|cat&", true},
    {"https://fivedays.example/page with spaces", false},
    {"https://fivedays.example/\nsecond line", false},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"mailto:someone@fivedays.example", false},
    {"-https://fivedays.example/", false},
    {"--help", false},
    {"https://", false},
    {"", false},
};

}  // namespace

TEST(Browser, AddressesAreOpenedAsOneArgumentOrRefused) {
    Log log;
    Browser b;
    b.setLog(&log);
    // The browser takes ownership through the unique_ptr; the raw pointer is kept to read the
    // calls and is valid only while b holds this opener.
    auto* rec = new RecordingOpener;
    b.setOpener(std::unique_ptr<Opener>(rec));
    for (const Case& c : kCases) {
        // The calls pile up over the whole table, so each case is measured from its own starting
        // count. The log is cleared instead, which lets a refusal be checked as exactly one line.
        size_t before = rec->calls.size();
        log.clearRecent();
        EXPECT_EQ(b.openURL(c.url), c.opened) << c.url;
        if (c.opened) {
            ASSERT_EQ(rec->calls.size(), before + 1) << c.url;
            EXPECT_EQ(rec->calls.back(), std::vector<std::string>{c.url}) << c.url;
            EXPECT_TRUE(log.contains("browser: open " + c.url)) << c.url;
        } else {
            EXPECT_EQ(rec->calls.size(), before) << c.url;
            ASSERT_EQ(log.recent().size(), 1u) << c.url;
            // rfind with position 0 can match only at the start, so this tests the prefix.
            EXPECT_EQ(log.recent().front().rfind("browser: refused", 0), 0u) << log.recent().front();
            EXPECT_EQ(log.recent().front().find('\n'), std::string::npos) << "a refused address cannot forge log lines";
        }
    }
}

TEST(Browser, HeadlessThePagesAreRecorded) {
    // With no opener set, an accepted address still counts as opened and is kept in opened(); the
    // refused ftp address leaves no entry.
    Browser b;
    EXPECT_TRUE(b.openURL("https://fivedays.example/"));
    EXPECT_FALSE(b.openURL("ftp://fivedays.example/"));
    EXPECT_EQ(b.opened(), std::vector<std::string>{"https://fivedays.example/"});
}

// The real opener, pointed at a script that writes down the arguments it was given: what a
// shell would have made of the address (a command run, a word split) never happens.
TEST(Browser, TheDesktopOpenerStartsTheProgramWithoutAShell) {
    // The process id keeps runs at the same time apart, and remove_all clears what an earlier
    // process with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("fivedays-opener-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh", out = dir / "args.txt", pwned = dir / "pwned";
    {
        std::ofstream s(script);
        // The script writes the argument count, then one argument per line, into a .tmp file and
        // renames it at the end. args.txt therefore appears complete, and the wait below need only
        // test that it exists.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out.string() << ".tmp'\n"
          << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string() << ".tmp'; done\n"
          << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    Browser b;
    b.setOpener(std::make_unique<SpawnOpener>(script.string()));
    // Three ways for a shell to run touch: after a semicolon, in $( ) and in backticks. ${IFS}
    // stands where a space would get the address refused before it reached the opener.
    std::string url = "https://fivedays.example/;touch${IFS}" + pwned.string() + ";$(touch${IFS}" + pwned.string() +
                      ")'\"`touch${IFS}" + pwned.string() + "`";
    ASSERT_TRUE(b.openURL(url));
    // The script runs as a process of its own, so its output is polled for, with a limit of 10 s
    // to keep a failed start from hanging the test.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(pwned));

    // A program that is not there is an error, not a crash.
    Log log;
    Browser missing;
    missing.setLog(&log);
    missing.setOpener(std::make_unique<SpawnOpener>((dir / "no-such-opener").string()));
    EXPECT_FALSE(missing.openURL("https://fivedays.example/"));
    ASSERT_FALSE(log.recent().empty());
    EXPECT_NE(log.recent().back().find("could not be started"), std::string::npos) << log.recent().back();
    fs::remove_all(dir);
}
