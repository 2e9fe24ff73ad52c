#pragma once
// Playing a walkthrough kept in the project (assets/walkthroughs/) with `fivedays sim`, and
// reading what its trace says.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace testing_support {

inline std::vector<nlohmann::json> readTrace(const std::filesystem::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

struct Played {
    CommandResult result;
    std::vector<nlohmann::json> trace;
};

// A run with a settings file of its own, or the one given (a game that follows another).
inline Played play(const std::filesystem::path& walkthrough, const std::string& tag,
                   std::filesystem::path settings = {}) {
    // The process id keeps apart the runs of other checkouts on the machine, which share /tmp.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("walkthrough-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (settings.empty()) settings = dir / "settings.json";
    Played r;
    r.result = runFivedays("sim --scene Scene --walkthrough " + walkthrough.string() + " --settings " +
                           settings.string() + " --trace " + (dir / "trace.jsonl").string());
    r.trace = readTrace(dir / "trace.jsonl");
    return r;
}

inline std::filesystem::path shipped(const char* name) {
    return std::filesystem::path(FIVEDAYS_ASSETS_DIR) / "walkthroughs" / name;
}

// Every step of the file begun and done, in order, and none failed.
inline void expectEveryStep(const nlohmann::json& file, const Played& r) {
    size_t steps = file["steps"].size(), next = 1;
    int started = 0;
    for (auto& e : r.trace) {
        if (e["kind"] != "step") continue;
        EXPECT_NE(e["state"], "failed") << e.dump();
        if (e["state"] == "start") {
            EXPECT_EQ(e["index"], next) << e.dump();
            ++started;
        } else if (e["state"] == "done") {
            EXPECT_EQ(e["index"], next++) << e.dump();
        }
    }
    EXPECT_EQ(started, static_cast<int>(steps));
    EXPECT_EQ(next - 1, steps);
}

}  // namespace testing_support
