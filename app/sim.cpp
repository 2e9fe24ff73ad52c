#include "app/sim.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/commands.h"
#include "app/input_script.h"
#include "app/runtime.h"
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
    "                    [--watch PATH.Component.field | --watch PATH ...]";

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

// "Object/Path.Component.field", or a plain object path for its active state.
struct Watch {
    std::string spec, objectPath, component, field;
    nlohmann::json last;
    bool seen = false;
};

nlohmann::json readWatch(engine::World& w, const Watch& wt) {
    engine::GameObject* o = w.findPath(wt.objectPath);
    if (!o) return nullptr;
    engine::Component* c = o->getComponent(wt.component);
    if (!c || !c->classInfo()) return nullptr;
    const engine::FieldInfo* f = c->classInfo()->field(wt.field);
    if (!f) return nullptr;
    return f->write(c);
}

}  // namespace

void addSimExtension(SimExtension e) { extensions().push_back(std::move(e)); }

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    registerCommands();  // the parts of the app that add options to the runner
    std::string scene, settingsPath, inputPath, tracePath, assets = defaultAssetsDir();
    double seconds = -1, dt = 1.0 / 60.0;
    long frames = -1;
    uint64_t seed = 1;
    std::vector<Watch> watches;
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
            if (!value(v)) return fail("--watch needs a path");
            Watch w;
            w.spec = v;
            auto last = v.rfind('.');
            auto prev = last == std::string::npos ? std::string::npos : v.rfind('.', last - 1);
            if (prev != std::string::npos && v.find('/', last) == std::string::npos) {
                w.objectPath = v.substr(0, prev);
                w.component = v.substr(prev + 1, last - prev - 1);
                w.field = v.substr(last + 1);
            } else {
                w.objectPath = v;
            }
            watches.push_back(std::move(w));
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
    std::map<std::string, int> counts;
    if (trace.is_open())
        w.trace().setSink([&](const nlohmann::json& e) {
            trace << e.dump() << "\n";
            ++counts[e["kind"].get<std::string>()];
        });
    else
        w.trace().setSink([&](const nlohmann::json& e) { ++counts[e["kind"].get<std::string>()]; });
    // Lines written while starting (a damaged settings file) go to the trace too.
    for (auto& line : w.log().recent()) w.trace().emit("log", {{"text", line}});
    w.log().addSink([&](std::string_view t) { w.trace().emit("log", {{"text", t}}); });
    std::map<std::string, bool> watchedObjects;
    for (auto& wt : watches)
        if (wt.component.empty()) watchedObjects[wt.objectPath] = true;
    if (!watchedObjects.empty())
        w.setWatchActive([&](engine::GameObject& o, bool on) {
            std::string p = o.path();
            if (watchedObjects.count(p)) w.trace().emit("active", {{"object", p}, {"active", on}});
        });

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

    auto checkWatches = [&] {
        for (auto& wt : watches) {
            if (wt.component.empty()) continue;
            nlohmann::json v = readWatch(w, wt);
            if (!wt.seen || v != wt.last) {
                wt.seen = true;
                wt.last = v;
                w.trace().emit("watch", {{"path", wt.spec}, {"value", v}});
            }
        }
    };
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
    nlohmann::json summary = {{"scene", w.sceneName()},
                              {"frames", frames},
                              {"gameTime", w.time().time},
                              {"wallSeconds", wall},
                              {"objects", w.objectCount()},
                              {"routines", w.routineCount()}};
    w.trace().emit("end", summary);
    out << "scene " << w.sceneName() << ": " << frames << " frames, " << w.time().time << " s of game time in " << wall
        << " s, " << w.objectCount() << " objects\n";
    for (auto& [k, n] : counts)
        if (k != "end") out << "  " << k << ": " << n << "\n";
    return 0;
}

}  // namespace app
