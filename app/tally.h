#pragma once
// What a run of the house came to, for the runner's summary: how often the player was caught or
// died, and the day the game reached. It reads the game's own records after every frame, by
// their scene names as a watch does, and writes nothing to them; a scene without them (the menu,
// a test's small world) adds nothing.

#include <string>

namespace engine {
class World;
}

namespace app {

class GameTally {
public:
    void frame(engine::World& w);
    // "2 captures, day 3 reached"; empty when the run never saw the house's day.
    std::string line() const;
    int captures() const { return captures_; }
    int day() const { return day_; }

private:
    bool caught_ = false;
    bool seen_ = false;
    int captures_ = 0;
    int day_ = 0;
};

}  // namespace app
