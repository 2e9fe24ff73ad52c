#include "app/runtime.h"

#include <cstdlib>

#include "engine/modules.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "game/register.h"

namespace app {

namespace {
bool gDesktopServices = false;
}  // namespace

void setDesktopServices(bool on) { gDesktopServices = on; }

std::string defaultAssetsDir() {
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
    if (!errors.empty()) {
        error = errors.front();
        for (size_t i = 1; i < errors.size(); ++i) error += "\n" + errors[i];
        return false;
    }
    return true;
}

}  // namespace app
