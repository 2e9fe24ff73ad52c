#include "app/sim.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/commands.h"
#include "app/input_script.h"
#include "app/runtime.h"
#include "app/watch.h"
#include "engine/scene/registry.h"

namespace app {

namespace {

std::vector<SimExtension>& extensions() {
    static std::vector<SimExtension> e;
    return e;
}

const char* kUsage =
    "usage: fivedays sim --scene NAME [--seconds S | --frames N] [--dt 1/60] [--seed N]\n"
    "                    [--settings FILE] [--input FILE] [--trace FILE] [--assets DIR]\n"
    "                    [--watch PATH.Component.field | --watch PATH | --watch world.VALUE ...]";

bool parseNumber(const std::string& s, double& out) {
    // Accepts "0.5" and fractions such as "1/60".
    auto slash = s.find('/');
    try {
        size_t used = 0;
        if (slash == std::string::npos) {
            out = std::stod(s, &used);
            return used == s.size() && std::isfinite(out);
        }
        size_t u1 = 0, u2 = 0;
        double a = std::stod(s.substr(0, slash), &u1);
        double b = std::stod(s.substr(slash + 1), &u2);
        if (u1 != slash || u2 != s.size() - slash - 1 || b == 0) return false;
        out = a / b;
        return std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// What a reader wants to know of a run: a timeline of the notable events and what sounded.
class Summary {
public:
    void add(const nlohmann::json& e) {
        std::string kind = e.value("kind", "");
        ++counts_[kind];
        double t = e.value("time", 0.0);
        auto line = [&](std::string text) {
            if (timeline_.size() < kMaxLines) timeline_.emplace_back(t, std::move(text));
            else ++dropped_;
        };
        if (kind == "scene") line("scene " + e.value("name", "") + (e.value("ok", true) ? " loaded" : " rejected"));
        else if (kind == "log") line("log: " + e.value("text", ""));
        else if (kind == "drive") line("drive to " + e.value("target", "") + ": " + e.value("state", ""));
        else if (kind == "watch") line(e.value("path", "") + " = " + e["value"].dump());
        else if (kind == "active") line(e.value("object", "") + (e.value("active", false) ? " switched on" : " switched off"));
        else if (kind == "ui" && e.value("event", "") == "click") line("click on " + e.value("object", ""));
        else if (kind == "settings") line("stored " + e.value("key", "") + " = " + e["value"].dump());
        else if (kind == "sound" && e.value("event", "") == "start") ++sounds_[e.value("clip", "")];
    }
    void print(std::ostream& out) const {
        char buf[32];
        for (auto& [t, text] : timeline_) {
            std::snprintf(buf, sizeof buf, "%8.2f s  ", t);
            out << buf << text << "\n";
        }
        if (dropped_) out << "  ... and " << dropped_ << " more events in the trace\n";
        std::vector<std::pair<int, std::string>> top;
        for (auto& [clip, n] : sounds_) top.emplace_back(-n, clip);
        std::sort(top.begin(), top.end());
        if (!top.empty()) {
            out << "sounds started:";
            for (size_t i = 0; i < top.size() && i < 8; ++i) out << " " << top[i].second << " x" << -top[i].first;
            out << (top.size() > 8 ? " ...\n" : "\n");
        }
        out << "events:";
        for (auto& [k, n] : counts_)
            if (k != "end") out << " " << k << " " << n;
        out << "\n";
    }

private:
    static constexpr size_t kMaxLines = 60;
    std::vector<std::pair<double, std::string>> timeline_;
    size_t dropped_ = 0;
    std::map<std::string, int> counts_;
    std::map<std::string, int> sounds_;
};

}  // namespace

void addSimExtension(SimExtension e) { extensions().push_back(std::move(e)); }

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    registerCommands();  // the parts of the app that add options to the runner
    std::string scene, settingsPath, inputPath, tracePath, assets = defaultAssetsDir();
    double seconds = -1, dt = 1.0 / 60.0;
    long frames = -1;
    uint64_t seed = 1;
    Watches watches;
    auto fail = [&](const std::string& m) {
        err << "fivedays sim: " << m << "\n" << kUsage << "\n";
        for (auto& e : extensions())
            if (!e.usage.empty()) err << "                    " << e.usage << "\n";
        return 2;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool handled = false;
        for (auto& e : extensions()) {
            int used = e.parse ? e.parse(args, i) : 0;
            if (used < 0) return fail("bad value for " + a);
            if (used > 0) {
                i += static_cast<size_t>(used) - 1;
                handled = true;
                break;
            }
        }
        if (handled) continue;
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--scene") {
            if (!value(scene)) return fail("--scene needs a name");
        } else if (a == "--seconds") {
            if (!value(v) || !parseNumber(v, seconds) || seconds < 0) return fail("--seconds needs a number of seconds");
        } else if (a == "--frames") {
            double f;
            if (!value(v) || !parseNumber(v, f) || f < 0 || f != std::floor(f)) return fail("--frames needs a whole number");
            frames = static_cast<long>(f);
        } else if (a == "--dt") {
            if (!value(v) || !parseNumber(v, dt) || dt <= 0 || dt > 1) return fail("--dt needs a frame time such as 1/60");
        } else if (a == "--seed") {
            double s;
            if (!value(v) || !parseNumber(v, s) || s < 0 || s != std::floor(s)) return fail("--seed needs a whole number");
            seed = static_cast<uint64_t>(s);
        } else if (a == "--settings") {
            if (!value(settingsPath)) return fail("--settings needs a file");
        } else if (a == "--input") {
            if (!value(inputPath)) return fail("--input needs a file");
        } else if (a == "--trace") {
            if (!value(tracePath)) return fail("--trace needs a file");
        } else if (a == "--assets") {
            if (!value(assets)) return fail("--assets needs a folder");
        } else if (a == "--watch") {
            std::string why;
            if (!value(v)) return fail("--watch needs a path");
            if (!watches.add(v, &why)) return fail(why);
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    if (scene.empty()) return fail("--scene is required");
    if (seconds >= 0 && frames >= 0) return fail("give --seconds or --frames, not both");
    if (frames < 0) frames = static_cast<long>(std::ceil((seconds >= 0 ? seconds : 10.0) / dt - 1e-9));

    std::vector<Action> actions;
    std::string error;
    if (!inputPath.empty() && !readInputScript(inputPath, actions, error)) return fail(error);

    std::ofstream trace;
    if (!tracePath.empty()) {
        trace.open(tracePath, std::ios::trunc);
        if (!trace) return fail(tracePath + ": cannot be written");
    }

    Runtime rt;
    if (!rt.init(assets, seed, settingsPath, error)) {
        err << "fivedays sim: " << error << "\n";
        return 2;
    }
    engine::World& w = *rt.world;
    Summary summary;
    w.trace().setSink([&](const nlohmann::json& e) {
        if (trace.is_open()) trace << e.dump() << "\n";
        summary.add(e);
    });
    // Lines written while starting (a damaged settings file) go to the trace too.
    for (auto& line : w.log().recent()) w.trace().emit("log", {{"text", line}});
    w.log().addSink([&](std::string_view t) { w.trace().emit("log", {{"text", t}}); });
    watches.attach(w);

    if (!w.loadSceneNow(scene)) {
        err << "fivedays sim: scene \"" << scene << "\" was rejected:\n";
        for (auto& e : rt.project.lastErrors()) err << "  " << e << "\n";
        return 2;
    }
    for (auto& e : extensions())
        if (e.attach && !e.attach(w, error)) {
            err << "fivedays sim: " << error << "\n";
            return 2;
        }

    auto checkWatches = [&] { watches.check(w); };
    checkWatches();
    auto wallStart = std::chrono::steady_clock::now();
    size_t next = 0;
    double runTime = 0;
    for (long f = 0; f < frames; ++f) {
        while (next < actions.size() && actions[next].time <= runTime + 1e-9) applyAction(w, actions[next++].j);
        w.step(static_cast<float>(dt));
        runTime += dt;
        for (auto& e : extensions())
            if (e.frame) e.frame(w);
        checkWatches();
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    w.trace().emit("end", {{"scene", w.sceneName()},
                           {"frames", frames},
                           {"gameTime", w.time().time},
                           {"wallSeconds", wall},
                           {"objects", w.objectCount()},
                           {"routines", w.routineCount()}});
    out << "scene " << w.sceneName() << ": " << frames << " frames, " << w.time().time << " s of game time in " << wall
        << " s of wall time, " << w.objectCount() << " objects\n";
    summary.print(out);
    return 0;
}

}  // namespace app
