#pragma once
// The test driver: walks the player to a target object or point the way a player would, through
// the virtual movement axes ("Horizontal", "Vertical") and a look output, along a navigation
// path, until it arrives or gives up. Scenario tests and `fivedays sim --drive-to NAME` use it.
//
// It runs between frames: after each frame it reads where the player stands and sets the axes
// (and the look) that the next frame's input sampling picks up, exactly as an input script or
// the touch stick would. Movement does not wait for the turn: the axes carry the walking
// direction in the player's own frame (the controller moves along its transform's axes), and
// the look turns the player to face where it walks.
//
// Trace events, kind "drive": {"target", "state": "start" | "arrived" | "gave up", "reason"
// (for "gave up": "timeout", "stuck", "no path", "no player", "no target"), "position",
// "seconds"}.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class Driver {
public:
    enum class State { Idle, Driving, Arrived, GaveUp };

    // A path from one point to another as corners (start first); false when there is none.
    using PathFn =
        std::function<bool(engine::World&, engine::Vec3 from, engine::Vec3 to, std::vector<engine::Vec3>& corners)>;
    // Turns the player by the look input it uses: `yawError` is the signed turn (degrees, + to
    // the right) still needed to face the walking direction; called after every frame while
    // driving, and with 0 and `done` once the drive ends (so a held look touch can be lifted).
    using LookFn = std::function<void(engine::World&, engine::GameObject& player, float yawError, float dt, bool done)>;

    struct Options {
        float arriveRadius = 0.7f;  // horizontal metres from the target
        float arriveHeight = 1.6f;  // and at most this far above or below it
        float cornerRadius = 0.4f;  // a path corner this near is passed
        float timeout = 90;         // seconds of game time
        float stuckSeconds = 3;     // no progress for this long: plan again
        int maxStuck = 4;           // after this many plans without progress: give up
        float replanSeconds = 1;    // the path is planned again this often (targets move)
        // A shut door on the way: once the player has made no progress for `doorPressAfter`
        // seconds while this button (a HUD path) shows, the driver clicks it, as a player presses
        // the door button before a door: only while the view rests on a shut door (the button
        // would shut an open one, and use a lock or a lever on the way). Empty: the driver
        // presses nothing.
        std::string doorButton;
        float doorPressAfter = 0.5f;
        // After a press the player steps back this long, out of the way of a door swinging
        // towards them, as a player would.
        float doorStepBack = 0.6f;
    };

    // The house's door button, which shows while the player's view rests on a door it can use.
    static constexpr const char* kDoorButton = "HUD/OpenDoorButton";

    explicit Driver(engine::World& w, std::string playerName = "Player");

    void setPath(PathFn fn) { path_ = std::move(fn); }
    void setLook(LookFn fn) { look_ = std::move(fn); }
    void setOptions(const Options& o) { opt_ = o; }
    const Options& options() const { return opt_; }

    // Drives to an object by name (its position is read every frame; an object that hangs over
    // or under a floor, as Hexla's waypoint marks do, is reached on that floor) or to a point. A
    // target written as "x,y,z" is a point. False (and "gave up") when the player or the target is not
    // found.
    bool start(const std::string& target);
    bool startAt(engine::Vec3 point, std::string label = "");
    // Call after every frame.
    void frame(float dt);
    void stop();

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }
    const std::string& target() const { return targetLabel_; }
    double elapsed() const;
    // The game time at which the drive arrived or gave up.
    double endedAt() const { return endedAt_; }
    // The corners being followed (for tests and pictures).
    const std::vector<engine::Vec3>& corners() const { return corners_; }

    // The default path: the navigation mesh when the world has one, else a straight line.
    static bool navigationPath(engine::World& w, engine::Vec3 from, engine::Vec3 to,
                               std::vector<engine::Vec3>& corners);
    // The default look: turns the player's transform about the world's up axis at `degPerSecond`
    // at most, the way a held look pad turns the body (the player's controller keeps the yaw of
    // its transform and turns it from its pad).
    static LookFn yawLook(float degPerSecond = 240);
    // A look through a pad that turns by how far a held finger is dragged from where it landed:
    // it holds finger `finger` on the pad centre (pixels) and drags it sideways by up to
    // `reachPx` in proportion to the turn still needed.
    static LookFn padLook(engine::Vec2 centrePx, float reachPx, int finger = 9);

private:
    engine::GameObject* player() const;
    bool targetPosition(engine::Vec3& out) const;
    void finish(State s, const std::string& reason);
    void emit(const std::string& state, const std::string& reason = "");
    bool plan(engine::Vec3 from, engine::Vec3 to);
    void setAxes(float h, float v);
    void pressDoorButton(double now);

    engine::World& w_;
    std::string playerName_;
    PathFn path_;
    LookFn look_;
    Options opt_;

    State state_ = State::Idle;
    std::string reason_;
    std::string targetLabel_;
    engine::Ref<engine::GameObject> targetObject_;
    std::optional<engine::Vec3> targetPoint_;
    double startTime_ = 0;
    double endedAt_ = 0;

    std::vector<engine::Vec3> corners_;
    size_t next_ = 0;
    engine::Vec3 plannedGoal_{0};
    double lastPlan_ = -1e9;
    float best_ = 1e30f;  // nearest the player came to the target (path length)
    double lastProgress_ = 0;
    double lastPress_ = -1e9;
    int stuckCount_ = 0;
};

// Where a mark that may hang over or under its floor (Hexla's waypoints in the upper rooms)
// stands: the navigation mesh's floor straight under or over it, within reach of a storey's half;
// the point itself where there is none (or no mesh).
engine::Vec3 floorUnder(engine::World& w, engine::Vec3 mark);

// Adds `--drive-to NAME|x,y,z`, `--drive-timeout S` and `--drive-opens-doors` to `fivedays sim`.
void registerDriveExtension();

}  // namespace app
