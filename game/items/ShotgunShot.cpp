/*
 * Fires on a request flag and passes the result on to what was hit. update plays the clips, spends
 * the shell and makes the noise first, then casts a ray along SeeRay1's forward direction; a hit
 * body is pushed, and actOnTag picks the reaction from the object's tag. The reactions are carried
 * out by the creatures, the hatch and the lock; where one of them is absent, its reaction is
 * skipped.
 */
#include "game/items/ShotgunShot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/layers.h"
#include "game/common/parts.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/Rat.h"
#include "game/creatures/SpiderHatchButton.h"
#include "game/house/SteelDoorSlideLock.h"
#include "game/items/InteractionRay.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void ShotgunShot::update(float) {
    engine::GameObject* aim = SeeRay1.get();
    // With no aiming ray the request is left set, so it fires once SeeRay1 resolves.
    if (!aim) return;
    engine::Vec3 origin = aim->transform().position();
    engine::Vec3 dir = aim->transform().forward();
    if (!shooting) return;
    shooting = false;

    Clips(shotgunAnim.get()).play("Shoot");
    Clips(playerShootAnim.get()).play("shootGun");
    setActive(shootButton, false);
    if (InteractionRay* ray = ammoCheckHolder.get()) ray->oldShotgunLoaded = false;  // the shell is spent
    if (SoundEffects* s = soundHolder.get()) s->GunShoot();
    // A shot that hits nothing makes the noise and costs the shell too, since both come before the
    // raycast. The noise needs its object and the point to place it at.
    if (engine::Transform* noise = hexlaHearSound.get(); noise && noiceDP.get())
        world().instantiate(noise->gameObject(), noiceDP.get()->transform().position(),
                            noiceDP.get()->transform().rotation());

    Hit hit;
    if (!raycast(world(), origin, dir, kRange, hit, layers::kDefaultRaycast)) return;
    // A collider without a rigid body is not pushed, but its tag still counts below. Applying the
    // force at the hit point lets an off-centre shot turn the body as well.
    if (engine::RigidBody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr)
        body->addForceAtPosition(static_cast<float>(power) * dir, hit.point);
    actOnTag(*hit.object);
}

// An unlisted tag gets no reaction. The hatch is looked up on the hit object itself, while the
// creatures and the lock come from this component's handles, so tag and handle must agree: a hit
// on "rat2" calls shotAt on whatever rat2 refers to.
void ShotgunShot::actOnTag(engine::GameObject& hit) {
    const std::string& tag = hit.tag();
    if (tag == "hexla") {
        if (ChaseRecord* ai = Hexla.get()) ai->struckByShot();
    } else if (tag == "shootbutton") {
        if (auto* hatch = hit.getComponent<SpiderHatchButton>()) hatch->closeSpiderlucka();
    } else if (tag == "spidernest") {
        if (AtticSpider* spider = Spider.get()) spider->shotAtNest();
    } else if (tag == "Spider") {
        if (AtticSpider* spider = Spider.get()) spider->spiderIsDead();
    } else if (tag == "rat1" || tag == "rat2") {
        if (Rat* rat = (tag == "rat1" ? rat1 : rat2).get()) rat->shotAt();  // its wait ends
    } else if (tag == "burdoor") {
        if (CagedCrow* c = crow.get()) c->cageShot();
    } else if (tag == "crowbur") {
        crowShot(crowBurDead);
    } else if (tag == "croweat") {
        crowShot(crowEatDead);
    } else if (tag == "skjutplatta") {
        if (SteelDoorSlideLock* lock = Skjutplatta.get()) lock->doorUnlocked = true;
    }
}

// The crow shot dead in its cage or at its bowl counts as her dead pet, as the spider does.
void ShotgunShot::crowShot(const engine::Ref<engine::GameObject>& deadCrow) {
    // The same crow is switched off in both cases; only the dead one shown differs, crowBurDead
    // for "crowbur" and crowEatDead for "croweat".
    if (CagedCrow* c = crow.get()) c->gameObject().setActive(false);
    setActive(deadCrow, true);
    if (ChaseRecord* ai = Hexla.get()) ai->spiderKilled();
}

void ShotgunShot::describe(engine::ClassInfo<ShotgunShot>& c) {
    FIELD(c, SeeRay1);
    FIELD(c, Hexla);
    FIELD(c, playerShootAnim).plays({"shootGun"});
    FIELD(c, shooting);
    FIELD(c, shootButton);
    FIELD(c, power);
    FIELD(c, ammoCheckHolder);
    FIELD(c, shotgunAnim).plays({"Shoot"});
    FIELD(c, soundHolder);
    FIELD(c, hexlaHearSound);
    FIELD(c, noiceDP);
    // The creatures and the steel door of other parts of the house, where the house has them.
    FIELD(c, Spider).optional();
    FIELD(c, shootingOnGascan);
    FIELD(c, rat1).optional();
    FIELD(c, rat2).optional();
    FIELD(c, crow).optional();
    FIELD(c, crowBurDead).optional();
    FIELD(c, crowEatDead).optional();
    FIELD(c, Skjutplatta).optional();
}

}  // namespace game
