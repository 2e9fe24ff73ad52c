// Arbitrary bytes as the settings file: opening it never crashes; every value read is one the
// file held as an integer in range, and what the store then saves reads back the same.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        auto d = fs::temp_directory_path() / ("fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    const std::string path = (dir / "settings.json").string();
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Log log;
    engine::Settings s;
    bool whole = s.open(path, &log);
    // A file that did not open whole was kept aside: the path is free for the next save.
    if (!whole && fs::exists(path)) __builtin_trap();
    auto values = s.values();
    // A value the stored one is not: one up, or one down from the largest a file may hold.
    const int stored = s.getInt("DiffData");
    s.setInt("DiffData", stored == std::numeric_limits<int>::max() ? stored - 1 : stored + 1);
    if (!s.lastSaveOk()) __builtin_trap();
    engine::Settings again;
    if (!again.open(path) || again.getInt("DiffData") != s.getInt("DiffData")) __builtin_trap();
    values["DiffData"] = s.getInt("DiffData");
    if (again.values() != values) __builtin_trap();
    return 0;
}
