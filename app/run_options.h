#pragma once
// The options that a headless run (`fivedays sim`) and the window share: where the project and
// the settings file are, the seed, the input script, the trace and its watches, and the switches
// applied once the scene is loaded (`--awake`, `--enable`, `--disable`). Both commands add them
// to their own parser, so each option means the same in both.

#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace app {

class Args;

struct RunOptions {
    std::string assets;    // the assets folder; defaultAssetsDir() unless given
    std::string settings;  // empty: the user's own settings file
    long seed = 1;
    std::string input, trace;
    std::vector<std::string> watches;
    bool awake = false;
    std::vector<std::pair<std::string, bool>> switches;  // --enable (true) and --disable, in order

    RunOptions();
    void addTo(Args& a);
    // The same options as arguments again, for another command to read.
    std::vector<std::string> asArgs() const;
    // After the scene is loaded and before the first frame: the get-up of --awake, then the
    // switches in the order given. False with a message naming the switch that found nothing.
    bool afterLoad(engine::World& w, std::string& error) const;
};

}  // namespace app
