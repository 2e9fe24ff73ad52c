#include "game/items/CrossbowShot.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/layers.h"
#include "game/common/parts.h"
#include "game/items/InventoryController.h"
#include "game/sounds/SoundEffects.h"

namespace game {

engine::Vec3 CrossbowShot::flightVelocity(engine::Vec3 spawn, engine::Vec3 hitPoint, engine::Vec3 aim) {
    engine::Vec3 to = hitPoint - spawn;
    engine::Vec3 dir = glm::dot(to, aim) > 0 ? engine::normalizeSafe(to) : engine::normalizeSafe(aim);
    return dir * kArrowSpeed;
}

void CrossbowShot::update(float) {
    engine::GameObject* aim = SeeRay.get();
    if (!aim) return;
    Hit hit;
    engine::Vec3 forward = aim->transform().forward();
    if (!raycast(world(), aim->transform().position(), forward, kRange, hit, layers::kDefaultRaycast) || !shooting)
        return;
    InventoryController* inv = gameController.get();
    // Only an arrow on the crossbow flies: a request never makes one out of nothing.
    if (inv && !inv->holdsArrow()) {
        shooting = false;
        return;
    }
    shooting = false;
    setActive(shootButton, false);
    setActive(laddad, false);
    setActive(Oladdad, true);
    setActive(Arrow, false);
    if (inv) inv->arrowShot();

    engine::RigidBody* templ = arrow.get();
    engine::Transform* spawn = bulletSpawn.get();
    if (templ && spawn) {
        engine::Vec3 v = flightVelocity(spawn->position(), hit.point, forward);
        engine::GameObject* copy = world().instantiate(templ->gameObject(), spawn->position(), spawn->rotation());
        if (auto* body = copy ? copy->getComponent<engine::RigidBody>() : nullptr) body->setVelocity(v);
        if (copy) copy->transform().setRotation(engine::lookRotation(engine::normalizeSafe(v)));
    }
    if (SoundEffects* s = soundHolder.get()) s->CrossbowShoot();
}

void CrossbowShot::onDisable() { shooting = false; }

void CrossbowShot::describe(engine::ClassInfo<CrossbowShot>& c) {
    FIELD(c, SeeRay);
    FIELD(c, arrow);
    FIELD(c, bulletSpawn);
    FIELD(c, shooting);
    FIELD(c, shootButton);
    FIELD(c, gameController);
    FIELD(c, laddad);
    FIELD(c, Oladdad);
    FIELD(c, Arrow);
    FIELD(c, soundHolder);
}

}  // namespace game
