// The settings store: integers under keys, write-through, atomic replace, damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/services/settings.h"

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
    for (auto& e : fs::directory_iterator(d.dir)) aside += e.path().filename().string().find(".damaged") != std::string::npos;
    EXPECT_EQ(aside, 3);  // every damaged file kept, none overwritten
}

TEST(Settings, ValuesThatAreNotIntegersAreAbsent) {
    TempDir d;
    auto path = (d.dir / "settings.json").string();
    { std::ofstream(path) << R"({"a": 1, "b": "2", "c": 1.5, "d": 99999999999, "e": -4})"; }
    Settings s;
    EXPECT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_FALSE(s.hasKey("c"));
    EXPECT_FALSE(s.hasKey("d"));
    EXPECT_EQ(s.getInt("e"), -4);
}
