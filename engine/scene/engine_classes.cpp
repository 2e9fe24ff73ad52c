/*
 * Fills a registry with the engine's component classes: the transform directly, the others through
 * one register function per module. A module whose function is not called in registerEngineClasses
 * adds nothing through it.
 */
#include "engine/anim/anim_module.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/input/touch_controls.h"
#include "engine/modules.h"
#include "engine/nav/navigation.h"
#include "engine/physics/bullet_physics.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The registry lives above the core; the transform's description is kept beside it.
void Transform::describe(ClassInfo<Transform>& c) {
    // These are properties and not plain fields, so values are read and written through the
    // transform's own getters and setters.
    c.property<Vec3>("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    c.property<Vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    c.property<Vec3>("localScale", &Transform::localScale, &Transform::setLocalScale);
    c.property<Vec3>("position", &Transform::position, &Transform::setPosition);
}

void registerEngineClasses(Registry& r) {
    r.add<Transform>();
    registerAnimClasses(r);
    registerAudioClasses(r);
    registerUiClasses(r);
    registerRenderClasses(r);
    registerTouchControlClasses(r);
    registerNavClasses(r);
    registerPhysicsClasses(r);
}

}  // namespace engine
