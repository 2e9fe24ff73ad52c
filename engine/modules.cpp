#include "engine/modules.h"

#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/scene/loader.h"

namespace engine {

void installModules(World& w, Project* project) {
    installPhysics(w, project);
}

}  // namespace engine
