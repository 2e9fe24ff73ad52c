/*
 * Moves the spider by flags rather than by a single state value. Zone callbacks and outside calls
 * raise or clear a flag, and update() reads the flags each frame to pick the point to walk to, the
 * collider to switch on and the clocks to advance. The bite works differently: playerDead() starts
 * a routine that places the figure by elapsed time. Once spiderDead is set, movement stops, and
 * the entry points that could start a bite or an animation return early, apart from
 * hexlaCaughtPlayerReset().
 */
#include "game/creatures/AtticSpider.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/common/turning.h"
#include "game/creatures/SpiderSounds.h"
#include "game/player/CrouchButton.h"
#include "game/player/HurtOverlays.h"

namespace game {

void AtticSpider::start() {
    // The holder ends up on the animator that getComponent finds on the same object. An empty
    // holder stays empty, and play() then does nothing.
    if (engine::Animator* a = spider2AnimHolder.get())
        spider2AnimHolder.reset(a->gameObject().getComponent<engine::Animator>());
    play("idle");
}

void AtticSpider::update(float dt) {
    if (!spiderDead) {
        if (!spiderResetNow) {
            if (huntPlayer && !playerCaught) {
                spiderInNest = false;
                if (engine::Transform* p = PlayerPos.get()) moveTowards(p->position(), spiderSpeed, dt);
                colliders(false, true);
                // The latch stops the sound from restarting every frame of a hunt. backHome() and
                // death clear it, but reachedNest() does not.
                if (!soundSeePlayed) {
                    soundSeePlayed = true;
                    if (SpiderSounds* s = soundEffectHolder.get()) s->spiderSeePlayer();
                }
            }
            if (foodTime) {
                spiderInNest = false;
                // Straight at the plate, at once and in full: it has smelt the meat.
                transform().translate(engine::kForward * (kFoodSpeed * dt));
                // The step above used the previous frame's facing, so this turn takes effect on
                // the next step. Unlike moveTowards(), it passes on the plate's height instead of
                // flattening it.
                if (engine::Transform* plate = FoodPlate.get()) transform().lookAt(plate->position());
                colliders(true, false);
                play("Walk");
            }
        } else if (!spiderStartEat && !huntPlayer) {
            if (engine::Transform* p = spiderNotHuntPosition.get()) moveTowards(p->position(), spiderSpeed, dt);
            colliders(true, false);
        }
        // Hunting or eating suspends the walk home without clearing spiderRunToNest, so it resumes
        // afterwards and ends in reachedNest().
        if (spiderRunToNest && !spiderStartEat && !huntPlayer) {
            if (engine::Transform* p = spiderNestPosition.get()) moveTowards(p->position(), spiderSpeed, dt);
            colliders(true, false);
        }
    } else {
        // The body stays visible while this runs down from the field's starting value, 8 s by
        // default.
        spiderDeadTimer -= dt;
        if (spiderDeadTimer <= 0) {
            setActive(inactivateSpider, false);
            setActive(inactivateSpiderTrigger, false);
        }
    }
    if (spiderStartEat) {
        // The meal's clock is never set back: a second meal is over at once.
        spiderEatTimer += dt;
        if (spiderEatTimer >= kMeal) {
            spiderStartEat = false;
            // This zone stays on after the meal until backHome() or death switches it off.
            setActive(spiderTrigger2, true);
            setActive(meatOnPlate, false);
            spiderRunToNest = true;
        }
    }
    if (spiderBackoff) {
        beforeBackToNestTimer += dt;
        if (beforeBackToNestTimer >= kBackOffWait) {
            // Back to 0 so that each retreat waits the full 7 s, unlike the meal's clock.
            beforeBackToNestTimer = 0;
            spiderRunToNest = true;
            spiderBackoff = false;
        }
    }
}

void AtticSpider::moveTowards(engine::Vec3 point, float speed, float dt) {
    engine::Transform& t = transform();
    t.translate(engine::kForward * (speed * dt));
    // Directly above or below the point there is no level direction, so the fallback keeps the
    // present rotation.
    engine::Quat look = flatLookRotation(point - t.position(), t.rotation());
    // With damping 5 and dt 0.02 the turn covers a tenth of the remaining angle. After a long
    // frame the product can pass 1, and the clamp then stops the turn at the target instead of
    // beyond it.
    t.setRotation(slerpClamped(t.rotation(), look, damping * dt));
    play("Walk");
}

void AtticSpider::colliders(bool food, bool player) {
    setActive(foodCollider, food);
    setActive(playerCollider, player);
}

void AtticSpider::play(const char* state) {
    if (engine::Animator* a = spider2AnimHolder.get()) a->play(state);
}

void AtticSpider::placeAt(const engine::Ref<engine::Transform>& at) {
    // Without a spiderParent the component's own object is moved. The qualifier is needed because
    // this method hides the free function of the same name.
    game::placeAt(spiderParent.get() ? spiderParent.get() : &gameObject(), at);
}

void AtticSpider::hexlaCaughtPlayer() {
    if (spiderDead) return;
    // This flag keeps update() from hunting, while backHome() resets the state without moving the
    // figure. The move to the start position waits for hexlaCaughtPlayerReset().
    playerCaught = true;
    backHome();
}

void AtticSpider::hexlaCaughtPlayerReset() {
    placeAt(spiderStartPosition);
    // huntPlayer falls together with playerCaught, otherwise a hunt cut short by the catch would
    // resume on the next frame.
    playerCaught = huntPlayer = false;
    play("idle");
}

void AtticSpider::shotAtNest() {
    if (!SpiderBitePlayer) huntPlayer = true;
}

void AtticSpider::attack() {
    if (spiderDead) return;
    play("attack");
    playerDead();
}

void AtticSpider::running() {
    if (!spiderDead) play("Walk");
}

void AtticSpider::idle() {
    if (!spiderDead) play("idle");
}

void AtticSpider::playerDead() {
    if (spiderDead || SpiderBitePlayer) return;
    setActive(foodCollider, false);
    // Set before the rest as the lock on the bite: further calls return until backHome() clears it
    // about 8 s later.
    SpiderBitePlayer = true;
    hexlaStandsForBite();
    huntPlayer = false;
    play("attack");
    if (CrouchButton* crouch = playerHukaKnapp.get()) crouch->standUp();
    setActive(playerHukaKnappParent, false);
    // This latch covers the hurt overlays as well as the sound.
    if (!soundAttackPlayed) {
        soundAttackPlayed = true;
        if (SpiderSounds* s = soundEffectHolder.get()) s->spiderAttackPlayer();
        if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerBiten();
    }
    startRoutine(spiderToStartPos());
}

engine::Routine AtticSpider::spiderToStartPos() {
    // Killed during the return, it stays where it died.
    if (spiderDead) co_return;
    co_await engine::wait(kToBitePlace);
    if (spiderDead) co_return;
    placeAt(spiderPlayerPosition);
    co_await engine::wait(kBackHome);
    // The flag is tested again after each wait because the spider can be killed while the routine
    // sleeps. Without the test, backHome() would play idle on the body and switch
    // inactivateSpiderTrigger on again.
    if (spiderDead) co_return;
    placeAt(spiderStartPosition);
    backHome();
}

// huntPlayer is left alone: playerDead() has already cleared it, and after a catch playerCaught
// holds the hunt back.
void AtticSpider::backHome() {
    spiderInNest = true;
    SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
    setActive(spiderTrigger2, false);
    setActive(inactivateSpiderTrigger, true);
    play("idle");
}

void AtticSpider::spiderIsDead() {
    // A second shot at the body does nothing: it would replay the death and anger Hexla again.
    if (spiderDead) return;
    spiderDead = true;
    play("die");
    SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
    // Both stay off, since the other calls to colliders() sit in the living branch of update().
    colliders(false, false);
    setActive(spiderTrigger2, false);
    angerHexla();
    setActive(leavetrigger, false);
    if (SpiderSounds* s = soundEffectHolder.get()) s->spiderDie();
}

// ---- its zones

void AtticSpider::playerEnteredHuntZone() {
    // The flag can also rise while playerCaught is set; update() ignores it then, and
    // hexlaCaughtPlayerReset() clears it.
    if (!SpiderBitePlayer) huntPlayer = true;
}

void AtticSpider::playerLeftHuntZone(const engine::Ref<engine::GameObject>& backOffZone) {
    if (SpiderBitePlayer || spiderInNest) return;
    huntPlayer = false;
    spiderResetNow = true;
    setActive(backOffZone, true);
}

void AtticSpider::reachedBackOffPoint() {
    spiderResetNow = false;
    spiderBackoff = true;
    // Drops a lure taken up during the retreat, which would otherwise send the spider to the plate
    // as soon as spiderResetNow fell.
    foodTime = false;
    idle();
}

void AtticSpider::reachedNest() {
    spiderInNest = true;
    spiderRunToNest = foodTime = false;
    idle();
}

void AtticSpider::reachedFood() {
    foodTime = false;
    idle();
    // Starts the meal's clock in update() and holds off both the retreat and the walk home until
    // the meal ends.
    spiderStartEat = true;
}

// ---- Hexla, her return and the capture

void AtticSpider::hexlaStandsForBite() {
    if (auto* ai = on<ChaseRecord>(Hexla)) ai->spiderBitPlayer();
    // Her knocked-out body, if it lies in the house, goes at once: the day is over.
    if (auto* restart = on<ReturnRecord>(gameController)) restart->playerFellDead();
}

void AtticSpider::angerHexla() {
    if (auto* ai = on<ChaseRecord>(Hexla)) ai->spiderKilled();
}

void AtticSpider::describe(engine::ClassInfo<AtticSpider>& c) {
    FIELD(c, gameController);
    FIELD(c, playerCaught);
    FIELD(c, spiderDead);
    FIELD(c, spiderParent);
    FIELD(c, spiderStartPosition);
    FIELD(c, spiderPlayerPosition);
    FIELD(c, huntPlayer);
    FIELD(c, foodTime);
    FIELD(c, spiderDeadTimer);
    FIELD(c, spiderEatTimer);
    FIELD(c, beforeBackToNestTimer);
    FIELD(c, spiderStartEat);
    FIELD(c, SpiderBitePlayer);
    FIELD(c, PlayerPos);
    FIELD(c, Player).optional();
    FIELD(c, Hexla);
    FIELD(c, FoodPlate);
    FIELD(c, spiderSpeed);
    FIELD(c, spider2AnimHolder);
    FIELD(c, foodCollider);
    FIELD(c, playerCollider);
    FIELD(c, damping);
    FIELD(c, soundSeePlayed);
    FIELD(c, soundAttackPlayed);
    FIELD(c, spiderResetNow);
    FIELD(c, spiderRunToNest);
    FIELD(c, spiderBackoff);
    FIELD(c, spiderInNest);
    FIELD(c, soundEffectHolder);
    FIELD(c, playerHukaKnapp);
    FIELD(c, playerHukaKnappParent);
    FIELD(c, inactivateSpider);
    FIELD(c, inactivateSpiderTrigger);
    FIELD(c, spiderTrigger2);
    FIELD(c, meatOnPlate);
    FIELD(c, leavetrigger);
    FIELD(c, spiderNestPosition);
    FIELD(c, spiderNotHuntPosition);
    METHOD(c, hexlaCaughtPlayer);
    METHOD(c, hexlaCaughtPlayerReset);
    METHOD(c, spiderIsDead);
    METHOD(c, playerDead);
    METHOD(c, attack);
    METHOD(c, running);
    METHOD(c, idle);
    METHOD(c, spiderToStartPos);
}

}  // namespace game
