#pragma once
// What the desktop tests share: running the front end under a virtual X server, reading its
// screenshots, and a copy of the project's assets with a scene file of the test's own added to
// a scene.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/png_write.h"
#include "support/run_command.h"

namespace desktop_test {

namespace fs = std::filesystem;
using Result = testing_support::CommandResult;

// Mesa and X keep memory until exit; leak reports there are not ours. The screen is larger than
// any window the tests open, so no part of a window lies off it.
inline Result run(const std::string& args) { return testing_support::runFivedaysOnScreen(args, "1920x1080x24"); }

inline bool haveFrontEnd() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    std::string cmd = std::string(FIVEDAYS_BIN) + " --help";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 8192> buf{};
    size_t n = p ? fread(buf.data(), 1, buf.size() - 1, p) : 0;
    if (p) pclose(p);
    return std::string(buf.data(), n).find("--screenshot") != std::string::npos;
}

// A folder of the test's own, named after it, removed afterwards.
inline fs::path testDir(const std::string& what) {
    auto dir = fs::temp_directory_path() / ("fivedays-" + what + "-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool read(const fs::path& file) { return app::readPng(file.string(), w, h, px); }
    // Pixel with the origin at the bottom left, as touches count.
    std::array<int, 3> at(int x, int y) const {
        size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    int brightness(int x, int y) const {
        auto c = at(x, y);
        return c[0] + c[1] + c[2];
    }
};

// How much of one view differs from another (a shot with a piece against one without it), as a
// share of its pixels.
inline double changedShare(const Picture& a, const Picture& b) {
    long changed = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) changed += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 60;
    return static_cast<double>(changed) / (a.w * a.h);
}

// Entries of a scene file of a test's own (an "extend" list): the player up at `at` ("[x, y, z]")
// facing `yaw` degrees, and an object's view turned `pitch` degrees down (the camera's shake
// holder, or the camera itself).
inline std::string playerAt(const std::string& at, int yaw) {
    return R"({"path": "Player", "active": true, "modify": [{"type": "Transform", "position": )" + at +
           R"(, "localEulerAngles": [0, )" + std::to_string(yaw) + ", 0]}]}";
}
inline std::string pitched(const std::string& path, int pitch) {
    return R"(, {"path": ")" + path + R"(", "modify": [{"type": "Transform", "localEulerAngles": [)" +
           std::to_string(pitch) + ", 0, 0]}]}";
}

// A scene file for the house with the player up at `at` facing `yaw`, the day flow and Hexla held
// off; `more` adds entries to its extend list, each begun with a comma.
inline std::string awakeAt(const std::string& at, int yaw, const std::string& more = "") {
    return R"({"extend": [
        {"path": "GameController", "active": false}, {"path": "BedView", "active": false},
        {"path": "HUD/BlackScreen", "active": false}, {"path": "HexlaParent", "active": false},
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": )" +
           at + "}]}, " + playerAt(at, yaw) + more + "]}";
}

// The project's assets copied, with `extra` written as one more file of the scene `scene`
// (loaded last: its name sorts after the others), so that a test can set the house up.
struct AssetsCopy {
    fs::path dir;
    std::string scene;
    AssetsCopy(const std::string& sceneName, const std::string& extra) : scene(sceneName) {
        static int copies = 0;  // a test may compare two copies
        dir = testDir("assets" + std::to_string(++copies));
        fs::copy(FIVEDAYS_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
        std::ofstream(dir / "assets" / "scenes" / scene / "zz_test.json") << extra;
    }
    ~AssetsCopy() { fs::remove_all(dir); }
    fs::path assets() const { return dir / "assets"; }
    std::string args() const { return "--assets " + assets().string() + " --settings " + (dir / "s.json").string(); }
    // A screenshot of the scene after `frames` frames of 1/60 s at the given window size.
    Picture shot(const std::string& name, long frames, const std::string& size = "1280x720",
                 const std::string& more = "") const {
        Picture p;
        auto file = dir / (name + ".png");
        Result r = run("--scene " + scene + " --size " + size + " --screenshot " + file.string() + " --frames " +
                       std::to_string(frames) + " " + args() + " " + more);
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(p.read(file)) << file;
        return p;
    }
};

}  // namespace desktop_test
