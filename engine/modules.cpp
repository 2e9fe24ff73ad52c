#include "engine/modules.h"

#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/scene/loader.h"

namespace engine {

void installModules(World& w, Project* project) {
    // Navigation before physics: agents move in the physics-step phase ahead of the simulation,
    // so triggers see where they walked to.
    installNavigation(w, project);
}

}  // namespace engine
