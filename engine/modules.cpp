#include "engine/modules.h"

#include "engine/core/world.h"
#include "engine/scene/loader.h"

namespace engine {

void installModules(World& w, Project* project) {
    (void)w;
    (void)project;
}

}  // namespace engine
