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

// A run with a settings file of its own, or the one given (a game that follows another), in the
// house or in the scene named. The tag names the run's folder: two tests that play the same file
// give it two tags.
inline Played play(const std::filesystem::path& walkthrough, const std::string& tag,
                   std::filesystem::path settings = {}, const std::string& scene = "Scene") {
    // The process id keeps apart the runs of other checkouts on the machine, which share /tmp.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("walkthrough-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (settings.empty()) settings = dir / "settings.json";
    Played r;
    r.result = runFivedays("sim --scene " + scene + " --walkthrough " + walkthrough.string() + " --settings " +
                           settings.string() + " --trace " + (dir / "trace.jsonl").string());
    r.trace = readTrace(dir / "trace.jsonl");
    return r;
}

inline std::filesystem::path shipped(const char* name) {
    return std::filesystem::path(FIVEDAYS_ASSETS_DIR) / "walkthroughs" / name;
}

// A walkthrough kept in the project, as its file holds it.
inline nlohmann::json fileOf(const char* name) { return nlohmann::json::parse(std::ifstream(shipped(name))); }

// Every step of the file begun and done, in order, and none failed; false where one was not.
inline bool expectEveryStep(const nlohmann::json& file, const Played& r) {
    size_t steps = file["steps"].size(), next = 1;
    int started = 0;
    bool ok = true;
    auto expect = [&ok](bool holds) {
        if (!holds) ok = false;
        return holds;
    };
    for (auto& e : r.trace) {
        if (e["kind"] != "step") continue;
        EXPECT_TRUE(expect(e["state"] != "failed")) << e.dump();
        if (e["state"] == "start") {
            EXPECT_TRUE(expect(e["index"] == next)) << "step " << next << " next: " << e.dump();
            ++started;
        } else if (e["state"] == "done") {
            EXPECT_TRUE(expect(e["index"] == next++)) << "step " << next - 1 << " next: " << e.dump();
        }
    }
    EXPECT_TRUE(expect(started == static_cast<int>(steps))) << started << " of " << steps << " steps begun";
    EXPECT_TRUE(expect(next - 1 == steps)) << next - 1 << " of " << steps << " steps done";
    return ok;
}

// The run of a walkthrough kept in the project exited 0 and its trace shows every step of the
// file begun and done in order; false (with the run's output) where it did not.
inline bool playedThrough(const Played& r, const char* name) {
    if (r.result.code != 0) {
        ADD_FAILURE() << name << ": exit code " << r.result.code << "\n" << r.result.output;
        return false;
    }
    return expectEveryStep(fileOf(name), r);
}

struct Sample {
    double time;
    nlohmann::json value;
};

// Each value a watched path took, with its time, in order. A watched object (a path alone) is
// told as it is switched on and off.
inline std::vector<Sample> watched(const Played& r, const std::string& path) {
    std::vector<Sample> out;
    for (auto& e : r.trace) {
        if (e["kind"] == "watch" && e["path"] == path) out.push_back({e["time"], e["value"]});
        if (e["kind"] == "active" && e["object"] == path) out.push_back({e["time"], e["active"]});
    }
    return out;
}

// The value the samples held at `time` (the last one told at or before it); null before the first.
inline nlohmann::json valueAt(const std::vector<Sample>& samples, double time) {
    nlohmann::json v;
    for (auto& s : samples)
        if (s.time <= time + 1e-9) v = s.value;
    return v;
}

inline nlohmann::json valueAt(const Played& r, const std::string& path, double time) {
    return valueAt(watched(r, path), time);
}

// When a watched path first took a value, from `after` on; -1 when it never did.
inline double firstAt(const Played& r, const std::string& path, const nlohmann::json& value, double after = 0) {
    for (auto& s : watched(r, path))
        if (s.time >= after && s.value == value) return s.time;
    return -1;
}

// When a sound of that clip first began, from `after` on; -1 when none did.
inline double soundAt(const Played& r, const std::string& clip, double after = 0) {
    for (auto& e : r.trace)
        if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == clip && e["time"].get<double>() >= after)
            return e["time"];
    return -1;
}

// How many sounds of that clip began in the run.
inline size_t soundStarts(const Played& r, const std::string& clip) {
    size_t n = 0;
    for (auto& e : r.trace) n += e["kind"] == "sound" && e["event"] == "start" && e["clip"] == clip;
    return n;
}

}  // namespace testing_support
