/*
 * Turns request flags into timed routines that swap the crow's figures. update() polls the flags
 * and raises a matching busy flag before it starts a routine, so a request that stays set for many
 * frames starts only one. Each routine clears its request and its busy flag together at the end,
 * which readies the crow for the next one. Feeding is tested first, and its isFlying holds back
 * the other two even when they arrive in the same frame.
 */
#include "game/creatures/CagedCrow.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

namespace {
void playState(const engine::Ref<engine::Animator>& a, const char* state) {
    if (engine::Animator* anim = a.get()) anim->play(state);
}
}  // namespace

void CagedCrow::start() {
    if (engine::Animator* a = CrowAnimHolder.get())
        CrowAnimHolder.reset(a->gameObject().getComponent<engine::Animator>());
    playState(CrowAnimHolder, "CrowIdle");
}

void CagedCrow::update(float) {
    if (CrowStartEat && !isFlying) {
        isFlying = true;
        startRoutine(crowStartFly());
    }
    // playerSteal stays set while the crow is out, so the attack follows on the first update()
    // after its return.
    if (playerSteal && !isAttacking && !isFlying) {
        isAttacking = true;
        startRoutine(crowProtectItem());
    }
    if (shootInBur && !crowGetShoot && !isFlying) {
        crowGetShoot = true;
        startRoutine(crowStartFlyShoot());
    }
}

void CagedCrow::openCageDoor() {
    // Both flights come through here, but the clip plays only for the first; nothing in this class
    // closes the door again.
    if (burdoorIsOpen) return;
    burdoorIsOpen = true;
    if (engine::GameObject* door = BurDoor.get()) {
        Clips(door).play("BurDoorOpen");
        door->setTag("Untagged");
    }
}

void CagedCrow::cry() {
    if (auto* s = Source(&gameObject()).get()) s->playOneShot(crowShootLjud, kCryVolume);
}

engine::Routine CagedCrow::crowStartFly() {
    openCageDoor();
    setActive(Seed, true);
    setActive(CrowBur, false);
    setActive(CrowFlyEat, true);
    // Off for as long as the feeding flight keeps CrowBur hidden; the startled flight does not
    // touch it.
    setActive(crowGone, false);
    Clips(CrowFlyAnim.get()).crossFade("FlyEat");
    co_await engine::wait(kOutFlight);
    setActive(CrowEat, true);
    setActive(CrowFlyEat, false);
    co_await engine::wait(kEating);
    setActive(Seed, false);  // the seed is eaten
    co_await engine::wait(kSeedGone);
    setActive(CrowEat, false);
    setActive(CrowFlyBack, true);
    Clips(CrowFlyAnim.get()).crossFade("CrowFlyBack");
    co_await engine::wait(kBackFlight);
    setActive(CrowFlyBack, false);
    setActive(CrowBur, true);
    setActive(crowGone, true);
    playState(CrowAnimHolder, "CrowIdle");
    // Both must fall together: with CrowStartEat still set, the next update() would send the crow
    // out again.
    CrowStartEat = isFlying = false;
    if (engine::GameObject* bowl = seedPlate.get()) bowl->setTag("birdseedplate");  // it takes seed again
}

engine::Routine CagedCrow::crowProtectItem() {
    playState(CrowAnimHolder, "Attack");
    co_await engine::wait(kAttack);
    playState(CrowAnimHolder, "CrowIdle");
    isAttacking = playerSteal = false;
    if (engine::GameObject* noise = HexlaHear.get()) {
        // The noise appears after the 1.5 s attack, at HexlaHearSP or, if that is empty, at the
        // crow's own place and rotation.
        const engine::Transform& at = HexlaHearSP.get() ? *HexlaHearSP.get() : transform();
        world().instantiate(*noise, at.position(), at.rotation());
    }
}

engine::Routine CagedCrow::crowStartFlyShoot() {
    if (crowNotShotAgain) {
        cry();
        // Cleared at once, as there is no flight to wait for, so the next shot is answered with
        // another cry.
        shootInBur = crowGetShoot = false;
        co_return;
    }
    // Not cleared anywhere in this class, so the startled flight happens once.
    crowNotShotAgain = true;
    openCageDoor();
    setActive(CrowBur, false);
    setActive(CrowFlyEat, true);
    cry();
    Clips(CrowFlyAnim.get()).crossFade("crowShootOut");
    co_await engine::wait(kFlutter);
    Clips(CrowFlyAnim.get()).crossFade("crowShootIn");
    setActive(CrowFlyEat, false);
    setActive(CrowFlyBack, true);
    co_await engine::wait(kFlutter);
    setActive(CrowFlyBack, false);
    setActive(CrowBur, true);
    playState(CrowAnimHolder, "CrowIdle");
    // A shot during the 0.6 s flutter raises shootInBur again, but this clears it, so that shot
    // gets no cry of its own.
    shootInBur = crowGetShoot = false;
}

void CagedCrow::describe(engine::ClassInfo<CagedCrow>& c) {
    FIELD(c, CrowBur);
    FIELD(c, CrowFlyAnim).plays({"FlyEat", "CrowFlyBack", "crowShootOut", "crowShootIn"});
    FIELD(c, CrowFlyEat);
    FIELD(c, CrowFlyBack);
    FIELD(c, CrowEat);
    FIELD(c, BurDoor).plays({"BurDoorOpen"});
    FIELD(c, Seed);
    FIELD(c, seedPlate);
    FIELD(c, crowGone);
    FIELD(c, burdoorIsOpen);
    FIELD(c, CrowAnimHolder);
    FIELD(c, CrowStartEat);
    FIELD(c, isFlying);
    FIELD(c, isAttacking);
    FIELD(c, playerSteal);
    FIELD(c, shootInBur);
    FIELD(c, crowGetShoot);
    FIELD(c, crowNotShotAgain);
    FIELD(c, HexlaHear);
    FIELD(c, HexlaHearSP);
    FIELD(c, crowShootLjud);
    METHOD(c, crowStartFly);
    METHOD(c, crowProtectItem);
    METHOD(c, crowStartFlyShoot);
}

}  // namespace game
