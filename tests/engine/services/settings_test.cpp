// The settings store: integers under keys, write-through, atomic replace, damaged files.

#include "engine/services/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/file_read.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path dir;
    TempDir() {
        dir = fs::temp_directory_path() / ("fivedays-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempDir() { fs::remove_all(dir); }
};
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(Settings, AbsentIsZeroAndWritesGoThrough) {
    TempDir d;
    auto path = (d.dir / "sub" / "settings.json").string();
    {
        Settings s;
        EXPECT_TRUE(s.open(path));
        EXPECT_EQ(s.getInt("DiffData"), 0);
        EXPECT_FALSE(s.hasKey("DiffData"));
        s.setInt("DiffData", 3);
        s.setInt("slideData", 150);
    }
    Settings again;
    EXPECT_TRUE(again.open(path));
    EXPECT_EQ(again.getInt("DiffData"), 3);
    EXPECT_EQ(again.getInt("slideData"), 150);
}

TEST(Settings, ACrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    Settings s;
    s.open(path);
    s.setInt("musikOnOff", 1);
    std::string before = readAll(path);
    s.failBeforeRename(true);
    s.setInt("musikOnOff", 0);
    s.setInt("graphSettings", 2);
    EXPECT_FALSE(s.lastSaveOk());
    EXPECT_EQ(readAll(path), before);
    Settings reread;
    EXPECT_TRUE(reread.open(path));  // the leftover temporary file is ignored
    EXPECT_EQ(reread.getInt("musikOnOff"), 1);
    EXPECT_FALSE(reread.hasKey("graphSettings"));
}

TEST(Settings, ADamagedFileIsKeptAsideReportedOnceAndDefaultsUsed) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {{"{\"DiffData\": 2", "not valid JSON (line 1)"},
                 {"[1, 2, 3]", "is not a settings file"},
                 {"\xff\xfe garbage", "not valid JSON"},
                 {nullptr, "nested too deep"}};
    const std::string deep = "{\"DiffData\": 2, \"x\": " + std::string(300, '[') + std::string(300, ']') + "}";
    for (auto& c : cases) {
        { std::ofstream(path) << (c.text ? c.text : deep.c_str()); }
        Log log;
        Settings s;
        EXPECT_FALSE(s.open(path, &log));
        EXPECT_EQ(s.getInt("DiffData"), 0);
        ASSERT_EQ(log.recent().size(), 1u);
        EXPECT_NE(log.recent()[0].find("starting from defaults"), std::string::npos);
        EXPECT_NE(log.recent()[0].find(c.why), std::string::npos) << log.recent()[0];
        EXPECT_FALSE(fs::exists(path));
        s.setInt("DiffData", 1);  // the game goes on and can save again
        EXPECT_TRUE(s.lastSaveOk());
        fs::remove(path);
    }
    int aside = 0;
    for (auto& e : fs::directory_iterator(d.dir))
        aside += e.path().filename().string().find(".damaged") != std::string::npos;
    EXPECT_EQ(aside, 4);  // every damaged file kept, none overwritten
}

TEST(Settings, ValuesThatAreNotIntegersAreAbsent) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    {
        std::ofstream(path) << R"({"a": 1, "b": "2", "c": 1.5, "d": 99999999999, "e": -4,
                                   "f": 18446744073709551615, "g": 9223372036854775808,
                                   "h": -2147483649, "i": 2147483647, "j": [[[[1]]]]})";
    }
    Settings s;
    EXPECT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_FALSE(s.hasKey("c"));
    EXPECT_FALSE(s.hasKey("d"));
    EXPECT_EQ(s.getInt("e"), -4);
    // The largest unsigned 64-bit number once read as -1.
    EXPECT_FALSE(s.hasKey("f"));
    EXPECT_FALSE(s.hasKey("g"));
    EXPECT_FALSE(s.hasKey("h"));
    EXPECT_EQ(s.getInt("i"), 2147483647);
    EXPECT_FALSE(s.hasKey("j"));
}

// A settings path that is no regular file is reported and left as it is: nothing is read from
// it, nothing renamed or written over it, and the game keeps its settings in memory.
TEST(Settings, AFolderAPipeOrADeviceIsReportedAndLeftAlone) {
    TempDir d;
    auto fifo = (d.dir / "fifo.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directories(d.dir / "folder.json");
    struct Case {
        std::string path, why;
    } cases[] = {{fifo, "is a pipe"}, {(d.dir / "folder.json").string(), "is a folder"}, {"/dev/zero", "is a device"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        Log log;
        Settings s;
        EXPECT_FALSE(s.open(c.path, &log));  // returns at once: a pipe with no writer does not hang it
        ASSERT_EQ(log.recent().size(), 1u);
        EXPECT_NE(log.recent()[0].find(c.path + ": " + c.why), std::string::npos) << log.recent()[0];
        EXPECT_NE(log.recent()[0].find("kept in memory only"), std::string::npos);
        s.setInt("DiffData", 2);
        EXPECT_EQ(s.getInt("DiffData"), 2);
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(d.dir / "folder.json"));
    EXPECT_FALSE(fs::exists(fifo + ".tmp"));
}

TEST(Settings, AFileOverTheCapIsKeptAsideUnread) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    {
        std::ofstream out(path);
        out << "{\"DiffData\": 2, \"pad\": \"" << std::string(kMaxSettingsFileBytes, 'x') << "\"}";
    }
    Log log;
    Settings s;
    EXPECT_FALSE(s.open(path, &log));
    EXPECT_FALSE(s.hasKey("DiffData"));
    ASSERT_EQ(log.recent().size(), 1u);
    EXPECT_NE(log.recent()[0].find("is larger than 1 MiB"), std::string::npos) << log.recent()[0];
    EXPECT_TRUE(fs::exists(path + ".damaged"));
}

// What the game does not read stays in the file as it stood when the game writes its own values:
// a text where a number was meant, a fraction, a section of someone's own.
TEST(Settings, WhatTheStoreDoesNotReadStaysInTheFile) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    const nlohmann::json before = {{"DiffData", "2"}, {"custom", {{"list", {1, 2, {{"deep", true}}}}, {"name", "x"}}},
                                   {"ratio", 1.5},    {"big", 18446744073709551615ull},
                                   {"MenuKey", 1},    {"musikOnOff", "off"}};
    { std::ofstream(path) << before.dump(); }
    Settings s;
    ASSERT_TRUE(s.open(path));
    EXPECT_FALSE(s.hasKey("DiffData"));  // read as absent
    s.setInt("graphSettings", 2);
    s.setInt("musikOnOff", 1);  // the game's own value replaces what it could not read
    nlohmann::json after = nlohmann::json::parse(readAll(path));
    nlohmann::json expected = before;
    expected["graphSettings"] = 2;
    expected["musikOnOff"] = 1;
    EXPECT_EQ(after, expected);
    s.deleteKey("custom");  // a key the game deletes goes, whatever it held
    EXPECT_FALSE(nlohmann::json::parse(readAll(path)).contains("custom"));
    Settings again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getInt("graphSettings"), 2);
    EXPECT_EQ(nlohmann::json::parse(readAll(path))["DiffData"], "2");
}

// A settings file that is a link (absolute, relative, or to a file not made yet) is written
// through to the file it names and stays a link.
TEST(Settings, ASettingsFileThatIsALinkIsWrittenThroughAndStaysALink) {
    TempDir d;
    fs::create_directories(d.dir / "real");
    struct Case {
        std::string link, to;
        bool exists;
    } cases[] = {{"abs.json", (d.dir / "real" / "abs.json").string(), true},
                 {"rel.json", "real/rel.json", true},
                 {"dangling.json", "real/new.json", false},
                 {"chain.json", "abs.json", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.link);
        fs::path link = d.dir / c.link;
        fs::path target = fs::path(c.to).is_absolute() ? fs::path(c.to) : d.dir / c.to;
        if (c.exists && !fs::exists(target)) std::ofstream(target) << R"({"DiffData": 3})";
        fs::create_symlink(c.to, link);
        Settings s;
        ASSERT_TRUE(s.open(link.string()));
        EXPECT_EQ(s.getInt("DiffData"), c.exists ? 3 : 0);
        s.setInt("slideData", 200);
        ASSERT_TRUE(s.lastSaveOk());
        EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
        EXPECT_EQ(fs::read_symlink(link), fs::path(c.to));
        fs::path real = fs::canonical(link);
        EXPECT_EQ(nlohmann::json::parse(readAll(real)).value("slideData", 0), 200);
    }
    // Nothing but the files and links themselves: no temporary file left behind.
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(d.dir)) files += e.is_regular_file() || e.is_symlink() ? 1 : 0;
    EXPECT_EQ(files, 7);
}

// The temporary file is the save's own: a link planted where a temporary file was once written
// is never followed, and what it names is not touched.
TEST(Settings, ALinkPlantedBesideTheFileIsNeverFollowed) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    auto victim = d.dir / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    fs::create_symlink(victim, path + ".tmp");
    fs::create_symlink(victim, d.dir / ".settings.json.tmp");
    Settings s;
    ASSERT_TRUE(s.open(path));
    s.setInt("DiffData", 1);
    EXPECT_TRUE(s.lastSaveOk());
    EXPECT_EQ(readAll(victim), "keep me");
    EXPECT_EQ(nlohmann::json::parse(readAll(path))["DiffData"], 1);
    EXPECT_TRUE(fs::is_symlink(path + ".tmp"));
}

// Two games on one settings file, each saving as fast as it can: every save of each reaches the
// file, and the file is always a whole settings file from one of them, never empty or cut off,
// also once both have stopped.
TEST(Settings, TwoGamesSavingToOneFileNeverLeaveItInPart) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    { std::ofstream(path) << R"({"start": 1})"; }
    constexpr int kSaves = 1500;
    std::vector<pid_t> games;
    for (const char* key : {"first", "second"}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Settings game;
            game.open(path);
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                game.setInt(key, i);
                failed += game.lastSaveOk() ? 0 : 1;
            }
            ::_exit(std::min(failed, 100));
        }
        games.push_back(pid);
    }
    // Read while they write, until both are done.
    int reads = 0, bad = 0;
    std::string sample;
    std::vector<int> failedSaves(games.size(), -1);
    while (std::count(failedSaves.begin(), failedSaves.end(), -1) > 0) {
        std::string text = readAll(path);
        ++reads;
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || j.empty()) {
            ++bad;
            sample = text;
        }
        for (size_t g = 0; g < games.size(); ++g) {
            int status = 0;
            if (failedSaves[g] < 0 && ::waitpid(games[g], &status, WNOHANG) == games[g])
                failedSaves[g] = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        }
    }
    EXPECT_EQ(failedSaves, (std::vector<int>{0, 0})) << "saves that did not reach the file";
    EXPECT_EQ(bad, 0) << "of " << reads << " reads, " << bad << " found the file in part, such as \"" << sample << "\"";
    auto last = nlohmann::json::parse(readAll(path), nullptr, false);
    ASSERT_TRUE(last.is_object());
    EXPECT_TRUE(last.contains("first") || last.contains("second")) << last.dump();
    int files = 0;
    for (auto& e : fs::directory_iterator(d.dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}
