/*
 * Runs each climb as two halves around a wait: jumpIn or jumpOut calls beginClimb, flags the two
 * ambience loops and starts a routine that waits and calls endClimb. Both halves must get the same
 * camera, since the first switches it on and the second off. The player stays inactive in between,
 * so its return depends on that routine finishing.
 */
#include "game/house/PlayerWindowController.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/music/BackgroundLoop.h"

namespace game {

void PlayerWindowController::beginClimb(const engine::Ref<engine::GameObject>& cam, const char* camClip) {
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->losesSightOfPlayer();
    setActive(player, false);
    setActive(cam, true);
    setActive(holeCollider, true);
    Clips(window.get()).play("WindowOpenClose");
    Clips(cam.get()).play(camClip);
}

// The player is placed and turned before it is activated, so it doesn't appear where it left.
// Without a stand point it keeps its old position but still returns, and without a player the
// camera, button and hole collider are still reset.
void PlayerWindowController::endClimb(const engine::Ref<engine::Transform>& at, float yaw,
                                      const engine::Ref<engine::GameObject>& cam) {
    if (engine::GameObject* p = player.get()) {
        if (engine::Transform* t = at.get()) p->transform().setPosition(t->position());
        p->transform().setLocalEulerAngles({0, yaw, 0});
        p->setActive(true);
    }
    setActive(cam, false);
    setActive(crouchButton, true);
    setActive(holeCollider, false);
}

void PlayerWindowController::jumpIn() {
    beginClimb(camOutdoor, "CamOutToIn");
    if (BackgroundLoop* yard = SoundIn.get()) yard->fadeDown = true;
    if (BackgroundLoop* house = SoundOut.get()) house->fadeUp = true;
    startRoutine(playerSpawnInside());
}

void PlayerWindowController::jumpOut() {
    beginClimb(camIndoor, "CamInToOut");
    if (BackgroundLoop* house = SoundOut.get()) house->fadeDown = true;
    if (BackgroundLoop* yard = SoundIn.get()) yard->fadeUp = true;
    startRoutine(playerSpawnOutside());
}

engine::Routine PlayerWindowController::playerSpawnInside() {
    // This wait is a fixed 1.75 s, not read from the clip, so a change to the length of
    // "CamOutToIn" needs the constant changed too.
    co_await engine::wait(kInSeconds);
    endClimb(PlayerInPos, 0, camOutdoor);
}

engine::Routine PlayerWindowController::playerSpawnOutside() {
    co_await engine::wait(kOutSeconds);
    endClimb(PlayerOutPos, -180, camIndoor);
}

void PlayerWindowController::describe(engine::ClassInfo<PlayerWindowController>& c) {
    FIELD(c, player);
    FIELD(c, hexla);
    FIELD(c, window).plays({"WindowOpenClose"});
    FIELD(c, camIndoor).plays({"CamInToOut"});
    FIELD(c, camOutdoor).plays({"CamOutToIn"});
    FIELD(c, PlayerOutPos);
    FIELD(c, PlayerInPos);
    FIELD(c, crouchButton);
    FIELD(c, holeCollider);
    FIELD(c, SoundOut);
    FIELD(c, SoundIn);
    METHOD(c, jumpIn);
    METHOD(c, jumpOut);
    METHOD(c, playerSpawnInside);
    METHOD(c, playerSpawnOutside);
}

}  // namespace game
