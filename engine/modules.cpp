#include "engine/modules.h"

#include "engine/anim/anim_module.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/scene/loader.h"

namespace engine {

void installModules(World& w, Project* project) {
    installAnim(w, project);
    installAudio(w, project);
}

}  // namespace engine
