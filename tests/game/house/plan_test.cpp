// `fivedays plan`: one valid PNG per floor, of the size the house's extent gives, with the
// trace's paths drawn; bad arguments and bad traces are refused.

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

int run(const std::string& args, std::string* output = nullptr) {
    std::string cmd = std::string(FIVEDAYS_BIN) + " plan " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    std::string out;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    if (output) *output = out;
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Decodes a PNG with libpng; false when the file is not a valid PNG.
bool readPng(const fs::path& path, Png& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgb.resize(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

std::array<uint8_t, 3> pixel(const Png& p, int x, int y) {
    size_t i = (static_cast<size_t>(y) * p.width + x) * 3;
    return {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]};
}

struct Dir {
    fs::path dir = fs::temp_directory_path() / ("fivedays-plan-" + std::to_string(::getpid()));
    Dir() { fs::create_directories(dir); }
    ~Dir() { fs::remove_all(dir); }
};

}  // namespace

TEST(Plan, WritesOnePngPerFloorOfTheHousesSize) {
    Dir d;
    std::string out;
    ASSERT_EQ(run("--scene Scene --out " + (d.dir / "house.png").string(), &out), 0) << out;
    // The fenced yard spans 38.1 x 32.1 m; with a metre round it at 20 px/m: 802 x 682.
    for (const char* floor : {"cellar", "ground", "upper", "attic"}) {
        SCOPED_TRACE(floor);
        Png p;
        ASSERT_TRUE(readPng(d.dir / (std::string("house-") + floor + ".png"), p));
        EXPECT_EQ(p.width, 802);
        EXPECT_EQ(p.height, 682);
    }
    EXPECT_FALSE(fs::exists(d.dir / "house-level5.png"));
}

TEST(Plan, DrawsTheTracedPathsOnTheirFloor) {
    Dir d;
    fs::path trace = d.dir / "trace.jsonl";
    {
        std::ofstream t(trace);
        // The player walks the yard south of the house from x -4 to x 24 at z -4; Hexla walks
        // the same line in the cellar.
        for (int i = 0; i <= 28; ++i) {
            t << R"({"frame": 0, "time": 0, "kind": "watch", "path": "Player.Transform.position", "value": [)" << -4 + i
              << ", 0, -4]}\n";
            t << R"({"frame": 0, "time": 0, "kind": "watch", "path": "HexlaParent.Transform.position", "value": [)"
              << -4 + i << ", -3.5, 6]}\n";
        }
        t << R"({"frame": 1, "time": 0, "kind": "watch", "path": "Player.Transform.position", "value": null})"
          << "\n";
    }
    std::string out;
    ASSERT_EQ(run("--scene Scene --trace " + trace.string() + " --out " + (d.dir / "p.png").string(), &out), 0) << out;
    Png ground, cellar;
    ASSERT_TRUE(readPng(d.dir / "p-ground.png", ground));
    ASSERT_TRUE(readPng(d.dir / "p-cellar.png", cellar));
    // World (x, z) to pixels: x from -9.05, z from 21.05 down, 20 px/m.
    auto at = [](float x, float z) { return std::pair<int, int>((x + 9.05f) * 20, (21.05f - z) * 20); };
    auto [gx, gy] = at(10, -4);
    EXPECT_EQ(pixel(ground, gx, gy), (std::array<uint8_t, 3>{20, 170, 60}));  // the player's green
    auto [cx, cy] = at(10, 6);
    EXPECT_EQ(pixel(cellar, cx, cy), (std::array<uint8_t, 3>{220, 30, 160}));  // Hexla's magenta
    EXPECT_NE(pixel(cellar, gx, gy), (std::array<uint8_t, 3>{20, 170, 60}));   // not on the other floor
}

TEST(Plan, RefusesBadArgumentsAndBadTraces) {
    Dir d;
    fs::path bad = d.dir / "bad.jsonl";
    std::ofstream(bad) << "{\"kind\": \"watch\"}\nnot json\n";
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--out x.png", "--scene is required"},
        {"--scene Scene", "--out is required"},
        {"--scene Scene --out x.png --scale 0", "--scale needs"},
        {"--scene Scene --out x.png --bogus 1", "unknown argument"},
        {"--scene Nowhere --out " + (d.dir / "n.png").string(), "Nowhere"},
        {"--scene Scene --out " + (d.dir / "b.png").string() + " --trace " + bad.string(), "line 2: not a JSON object"},
        {"--scene Scene --out /nonexistent-dir/x.png", "cannot be written"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out;
        EXPECT_EQ(run(c.args, &out), 2);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}
