#include "engine/anim/anim_module.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/input/touch_controls.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "engine/modules.h"
#include "engine/nav/navigation.h"
#include "engine/physics/bullet_physics.h"
#include "engine/scene/registry.h"

namespace engine {

void registerEngineClasses(Registry& r) {
    r.add<Transform>("Transform")
        .property<Vec3>("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .property<Vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .property<Vec3>("localScale", &Transform::localScale, &Transform::setLocalScale)
        .property<Vec3>("position", &Transform::position, &Transform::setPosition);
    registerAnimClasses(r);
    registerAudioClasses(r);
    registerUiClasses(r);
    registerRenderClasses(r);
    registerTouchControlClasses(r);
    registerNavClasses(r);
    registerPhysicsClasses(r);
}

}  // namespace engine
