// The settings store: integers under keys, write-through, atomic replace, damaged files.

#include "engine/services/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
    } cases[] = {{"{\"DiffData\": 2"}, {"[1, 2, 3]"}, {"\xff\xfe garbage"}};
    for (auto& c : cases) {
        { std::ofstream(path) << c.text; }
        Log log;
        Settings s;
        EXPECT_FALSE(s.open(path, &log));
        EXPECT_EQ(s.getInt("DiffData"), 0);
        ASSERT_EQ(log.recent().size(), 1u);
        EXPECT_NE(log.recent()[0].find("starting from defaults"), std::string::npos);
        EXPECT_FALSE(fs::exists(path));
        s.setInt("DiffData", 1);  // the game goes on and can save again
        EXPECT_TRUE(s.lastSaveOk());
        fs::remove(path);
    }
    int aside = 0;
    for (auto& e : fs::directory_iterator(d.dir))
        aside += e.path().filename().string().find(".damaged") != std::string::npos;
    EXPECT_EQ(aside, 3);  // every damaged file kept, none overwritten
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
