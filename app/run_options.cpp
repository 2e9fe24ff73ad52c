/*
 * Holds the options of a run through three stages: addTo() ties them to a parser, asArgs() turns
 * the parsed values back into arguments, and afterLoad() applies those that need a loaded scene.
 * The switches stay one ordered list throughout, because a later switch may undo an earlier one.
 */
#include "app/run_options.h"

#include "app/args.h"
#include "app/enable.h"
#include "app/runtime.h"

namespace app {

RunOptions::RunOptions() : assets(defaultAssetsDir()) {}

void RunOptions::addTo(Args& a) {
    // Makes the handler for --enable or --disable. It keeps `this`, so the RunOptions must stay
    // where it is until parsing is done. It accepts any path, since there is no scene yet to look
    // it up in; afterLoad() does that.
    auto onOff = [this](bool on) {
        return [this, on](const std::string& what) {
            switches.emplace_back(what, on);
            return true;
        };
    };
    a.text("--assets", "DIR", "the assets folder (default: $FIVEDAYS_ASSETS, else the one beside the sources)", assets)
        .text("--settings", "FILE", "the settings file (default: the user's own)", settings)
        .whole("--seed", "N", "the seed of the game's random numbers (default 1)", seed, 0, 1L << 53,
               "a whole number from 0 to 2^53 (9007199254740992)")
        .text("--input", "FILE", "an input script: JSON lines of timed touches, keys, axes, tilt, clicks", input)
        .text("--trace", "FILE", "writes the run's events as JSON lines", trace)
        .texts("--watch", "PATH.Component.field",
               "traces a field whenever it changes (PATH.tag: the object's tag); a bare PATH traces "
               "the object switched on and off; world.timeScale, world.fog, world.fogEnd, world.fogColor, "
               "world.quality and world.farClip trace the world's own state (repeatable)",
               watches)
        .flag("--awake", "the player is up at once: the first morning in bed is skipped", awake)
        .value("--enable", "PATH[.Component]",
               "switches an object or a component on once the scene is loaded "
               "(repeatable, in order)",
               onOff(true), "an object path")
        .value("--disable", "PATH[.Component]", "switches an object or a component off likewise", onOff(false),
               "an object path");
}

std::vector<std::string> RunOptions::asArgs() const {
    std::vector<std::string> a = {"--assets", assets, "--seed", std::to_string(seed)};
    auto add = [&](const char* name, const std::string& v) {
        // An empty value means the option was not given, so it is left out and the reader of these
        // arguments falls back to its own default.
        if (v.empty()) return;
        a.push_back(name);
        a.push_back(v);
    };
    add("--settings", settings);
    add("--input", input);
    add("--trace", trace);
    for (auto& w : watches) add("--watch", w);
    if (awake) a.push_back("--awake");
    for (auto& [what, on] : switches) add(on ? "--enable" : "--disable", what);
    return a;
}

// Getting up comes first so that the switches have the last word on the scene. The first switch
// that fails ends the loop, and those before it stay applied.
bool RunOptions::afterLoad(engine::World& w, std::string& error) const {
    if (awake) getUpAtOnce(w);
    for (auto& [what, on] : switches)
        if (!switchOnOff(w, what, on, error)) return false;
    return true;
}

}  // namespace app
