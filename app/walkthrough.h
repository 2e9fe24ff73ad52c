#pragma once
// Walkthroughs: a game played from a file, headless, through the input a player gives: the
// movement axes and the look drag (the test driver and the aim), and presses on the HUD's
// buttons by path. `fivedays sim --scene Scene --walkthrough FILE` runs one; the ways out of the
// house are kept as walkthroughs in assets/walkthroughs/.
//
// The file is one JSON object:
//   "settings": {"DiffData": 1, ...}  stored settings the game starts from, written to the run's
//                                     settings file before the first frame
//   "seed": N                         the seed of the game's random numbers
//   "off": ["HexlaParent.EnemyAIHexla", ...]
//                                     objects or components held off for the whole run, also
//                                     when the game switches them on again
//   "awake": true                     the player is up at once (no first morning in bed)
//   "watch": [...]                    watched fields, as --watch
//   "seconds": S                      the longest the run may take (default 900)
//   "steps": [...]                    in order, each one of
//     {"drive": "Name"}               walks to where the object is in view within reach
//     {"drive": [x, y, z]}            walks to a point
//       with "onto": true             (a drive to an object) walks onto it: a trap on the floor
//       with "before": M              (a drive to an object) stands M metres from it, on the
//                                     player's side where the floor is clear: a thing dropped
//                                     from the hands (0.8 m ahead) lands on a trap there
//       with "straight": true         walks straight at it, across what the navigation mesh
//                                     leaves out (a plank over a hole, a crawl space)
//     {"look": "Name"}                turns the view onto an object, until it is what the view
//                                     rests on first within the interaction ray's reach; with
//                                     "reach": M, within M metres (a weapon's aim)
//     {"press": "HUD/Path"}           a tap on a shown button
//     {"hold": "HUD/Path", "seconds": S}   a finger held on a shown button for S seconds
//     {"tap": "Name" | [x, y, z]}     a finger down on the screen where the main camera shows
//                                     the middle of the object (or the point), up in the next
//                                     frame, as a player taps what they see in the world; it
//                                     fails when that lies off the screen or behind the camera
//     {"wait": S}                     lets S seconds of game time pass
//     {"until": "PATH.Component.field" | "PATH.tag" | "PATH" | "world.NAME", "value": V,
//      "timeout": S}                  waits until the watched value equals V (a bare PATH: the
//                                     object is shown); default timeout 60 s
//     {"until": "PATH.Component.field", "above": N} (or "below": N)
//                                     waits until the watched number is above (below) N
//     {"until": ..., "among": [V1, V2, ...]}  waits until the watched value equals one of them
//                                     (her target one of the cellar's waypoints)
//     {"enable": "PATH[.Component]"}  switches an object or a component on, as --enable does;
//                                     one that "off" holds off is held no longer
//     {"disable": "PATH[.Component]"} switches it off once, as --disable does (the game may
//                                     switch it on again: Hexla's brain comes on each morning)
//     {"call": "PATH.Component.method"}  calls a method the class makes callable by name, with
//                                     no argument: what a system not played here would do
//                                     (a shot that sets off a can)
//   An object is named by its name, or by its path where the name is shared. Any step may carry
//   "timeout" (seconds) and "note" (a word for the trace).
//
// Trace events, kind "step": {"index" (from 1), "step" (what it does), "state": "start" |
// "done" | "failed", "reason" (for "failed")}. The run stops at the first failed step and exits
// with 1; it stops, with 0, once every step is done.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

struct WalkStep {
    enum class Kind { Drive, Look, Press, Hold, Wait, Until, Call, Enable, Disable, Tap };
    Kind kind = Kind::Wait;
    std::string target;                 // object name or HUD path; for Until the watched entry; for
                                        // Enable and Disable what they switch
    std::optional<engine::Vec3> point;  // a drive to a point, a tap on one
    double seconds = 0;                 // hold and wait
    nlohmann::json value;               // until: the value waited for (among: the list of them)
    enum class Compare { Equal, Above, Below, Among };
    Compare compare = Compare::Equal;  // until: how the watched value is held against `value`
    double timeout = 0;                // 0: the kind's default
    bool onto = false;                 // a drive onto the object itself
    bool straight = false;             // a drive in a straight line
    double before = 0;                 // a drive to stand this far from the object (0: within reach)
    double reach = 0;                  // look: how far the view may rest; 0 the interaction ray's
    std::string note;
    std::string describe() const;
};

struct Walkthrough {
    std::map<std::string, int> settings;
    std::optional<long> seed;
    std::vector<std::string> off;
    bool awake = false;
    std::vector<std::string> watch;
    double seconds = 900;
    std::vector<WalkStep> steps;
};

// False with a message naming the file (and the step, from 1) when it is not a walkthrough.
bool readWalkthrough(const std::string& path, Walkthrough& out, std::string& error);

// Plays the steps, one after another, between frames.
class WalkthroughPlayer {
public:
    enum class State { Running, Done, Failed };
    WalkthroughPlayer(engine::World& w, Walkthrough wt);
    ~WalkthroughPlayer();
    // Before the first frame: writes the settings, switches off what the file holds off. False
    // with a message when a path names nothing.
    bool begin(std::string& error);
    // Call after every frame.
    void frame(float dt);
    State state() const { return state_; }
    const std::string& reason() const { return reason_; }
    size_t current() const { return index_; }
    size_t steps() const { return wt_.steps.size(); }
    // The game time at which the last step was done, or the failed one failed.
    double endedAt() const { return endedAt_; }

private:
    struct Live;
    bool holdOff(std::string* error);
    void startStep();
    void aimAt(size_t spot);
    void finishStep(bool ok, const std::string& reason = "");
    void emit(const std::string& state, const std::string& reason = "");

    engine::World& w_;
    Walkthrough wt_;
    State state_ = State::Running;
    std::string reason_;
    size_t index_ = 0;
    bool started_ = false;
    double stepStart_ = 0;
    double endedAt_ = 0;
    std::unique_ptr<Live> live_;
};

// Adds `--walkthrough FILE` to `fivedays sim`.
void registerWalkthroughExtension();

}  // namespace app
