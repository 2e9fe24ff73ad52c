#pragma once
// Sets up a running game: the class registry, the project, a world with every module, the
// settings file and the project's templates. The headless runner and the desktop front end both
// start from here.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace app {

struct Runtime {
    engine::Registry registry;
    engine::Project project;
    std::unique_ptr<engine::World> world;

    // False with a message when the project cannot be opened or its templates are bad. A damaged
    // settings file is not an error: it is moved aside and the game starts from defaults.
    bool init(const std::string& assetsDir, uint64_t seed, const std::string& settingsPath, std::string& error);
};

// A runtime for a tool that only reads a scene (check, plan, bake): whatever the scene's
// components write to the settings goes to a scratch file in the temporary folder, never to the
// player's own, and the file goes when the tool is done.
struct ScratchRuntime : Runtime {
    explicit ScratchRuntime(const std::string& tool);
    ~ScratchRuntime();
    // init() with the scratch settings file.
    bool open(const std::string& assetsDir, std::string& error);
    std::string settingsPath;
};

// The assets folder: $FIVEDAYS_ASSETS, else the one beside the sources.
std::string defaultAssetsDir();

// Whether runtimes set up from now on are the desktop's: pages open in the desktop's browser and
// a shown ad waits for the player to close it. Headless runs record the pages and close ads by
// their script. The program sets it before it opens the window.
void setDesktopServices(bool on);

}  // namespace app
