/*
 * Builds a runtime in a fixed order: classes, project, world, settings, modules, templates.
 * ScratchRuntime runs the same steps with a throwaway settings file, and one process-wide flag
 * decides which services a new world gets.
 */
#include "app/runtime.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/modules.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "game/register.h"

namespace app {

namespace {
// Read once in init(), so a later change does not reach a world that is already set up.
bool gDesktopServices = false;
}  // namespace

void setDesktopServices(bool on) { gDesktopServices = on; }

// The process id keeps two runs of one tool apart: tool "plan" in process 4321 gets
// fivedays-plan-settings-4321.json.
ScratchRuntime::ScratchRuntime(const std::string& tool)
    : settingsPath((std::filesystem::temp_directory_path() /
                    ("fivedays-" + tool + "-settings-" + std::to_string(::getpid()) + ".json"))
                       .string()) {}

ScratchRuntime::~ScratchRuntime() {
    // The error code keeps remove() from throwing out of a destructor; a file that was never
    // written is no error.
    std::error_code ec;
    std::filesystem::remove(settingsPath, ec);
}

bool ScratchRuntime::open(const std::string& assetsDir, std::string& error) {
    return init(assetsDir, 1, settingsPath, error);
}

std::string defaultAssetsDir() {
    // A variable that is set but empty counts as not set.
    if (const char* e = std::getenv("FIVEDAYS_ASSETS"); e && *e) return e;
    return FIVEDAYS_ASSETS_DIR;
}

bool Runtime::init(const std::string& assetsDir, uint64_t seed, const std::string& settingsPath, std::string& error) {
    engine::registerEngineClasses(registry);
    game::registerAll(registry);
    if (!project.open(assetsDir, error)) return false;
    world = std::make_unique<engine::World>(&registry);
    world->random().seed(seed);
    world->settings().open(settingsPath.empty() ? engine::Settings::defaultPath() : settingsPath, &world->log());
    engine::installModules(*world, &project);
    if (gDesktopServices) engine::useDesktopServices(*world);
    project.attach(*world);
    auto errors = project.loadTemplates(*world);
    // All template errors are joined into one message, a line each.
    if (!errors.empty()) {
        error = errors.front();
        for (size_t i = 1; i < errors.size(); ++i) error += "\n" + errors[i];
        return false;
    }
    return true;
}

}  // namespace app
