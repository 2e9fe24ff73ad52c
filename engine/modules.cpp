#include "engine/modules.h"

#include "engine/anim/anim_module.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/physics/bullet_physics.h"
#include "engine/render/render_system.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "engine/services/services.h"
#include "engine/ui/ui_system.h"

namespace engine {

void installModules(World& w, Project* project) {
    installAnim(w, project);
    installAudio(w, project);
    installUi(w, project);
    installRender(w, project);
    // Navigation before physics: agents move in the physics-step phase ahead of the simulation,
    // so triggers see where they walked to.
    installNavigation(w, project);
    installPhysics(w, project);
    installServices(w, project);
}

void registerEngineClasses(Registry& r) {
    registerCoreClasses(r);
    registerAnimClasses(r);
    registerAudioClasses(r);
    registerUiClasses(r);
    registerRenderClasses(r);
    registerNavClasses(r);
    registerPhysicsClasses(r);
}

}  // namespace engine
