/*
 * Gathers the behaviour of several small, independent player components together with their
 * registration. Some react to contacts or triggers, some act once at start, and the record types
 * only register their fields; they share no state with one another.
 */
#include "game/player/MinorComponents.h"

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "game/sounds/SoundEffects.h"

namespace game {

bool LooseBodyPusher::pushVelocity(const engine::RigidBody* body, engine::Vec3 dir, float power, engine::Vec3& out) {
    // The null test must come first, since the kinematic test reads the body. A direction with y =
    // -0.5 is refused, while exactly -0.3 still pushes.
    if (!body || body->isKinematic() || dir.y < -0.3f) return false;
    out = {dir.x * power, 0, dir.z * power};
    return true;
}

void LooseBodyPusher::onControllerColliderHit(const engine::ControllerHit& hit) {
    engine::Vec3 v;
    // The velocity is set only on success, because v is not filled in when pushVelocity returns
    // false.
    if (pushVelocity(hit.rigidbody, hit.moveDirection, pushPower, v)) hit.rigidbody->setVelocity(v);
}

void LooseBodyPusher::describe(engine::ClassInfo<LooseBodyPusher>& c) { FIELD(c, pushPower); }

void LandingSpotSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* s = soundHolder.get()) s->playerLandBRSound();
    // Switching the object off is what keeps the sound from repeating on a later entry.
    gameObject().setActive(false);
}

void LandingSpotSound::describe(engine::ClassInfo<LandingSpotSound>& c) { FIELD(c, soundHolder); }

// Walks every material slot of each mesh renderer found, as one renderer may carry several. This
// happens once, so renderers added later keep their own queue.
void DrawAfterOpaque::start() {
    for (auto* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
        for (int i = 0; i < r->materialCount(); ++i) r->material(i).renderQueue = kRenderQueue;
}

void DrawAfterOpaque::describe(engine::ClassInfo<DrawAfterOpaque>&) {}

// The scale belongs to the world, so it affects more than this object.
void SlowMotion::start() { world().setTimeScale(0.4f); }

void SlowMotion::describe(engine::ClassInfo<SlowMotion>&) {}

void PlayerFloorRecord::describe(engine::ClassInfo<PlayerFloorRecord>& c) {
    FIELD(c, playerFloor1);
    FIELD(c, playerFloor2);
    FIELD(c, playerFloor3);
    FIELD(c, haveFirstLapp);
    FIELD(c, havesecondLapp);
    FIELD(c, havethirdLapp);
}

void HealthBarStretch::describe(engine::ClassInfo<HealthBarStretch>& c) {
    FIELD(c, scaledWidth);
    FIELD(c, scaledHeight);
    FIELD(c, gui).optional();
}

void PlayerPositionRecord::describe(engine::ClassInfo<PlayerPositionRecord>& c) { FIELD(c, player).optional(); }

// One type serves three registered names; their configuration callbacks are empty because there is
// no state to set.
void EmptyPlayerComponent::describe(engine::ClassInfo<EmptyPlayerComponent>& family) {
    for (const char* name : {"SetRotationHead", "PlayerHealthOwn", "FlashlightButton"})
        family.configuration(name, [](EmptyPlayerComponent&) {});
}

}  // namespace game
