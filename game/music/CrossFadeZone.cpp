/*
 * Acts when a collider enters the trigger. `kind` decides which tag counts and what happens
 * besides the fade, and each branch that passes its tag check runs crossFade(). That call raises
 * one flag on each loop and leaves the volume change to them. `describe` offers the one class as
 * four configurations that differ in the `kind` they preset.
 */
#include "game/music/CrossFadeZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/music/BackgroundLoop.h"
#include "game/player/FirstPersonController.h"

namespace game {

// An empty reference skips its own half, so a zone with only `Sound2` set still fades that loop
// up.
void CrossFadeZone::crossFade() {
    if (BackgroundLoop* s = Sound1.get()) s->fadeDown = true;
    if (BackgroundLoop* s = Sound2.get()) s->fadeUp = true;
}

void CrossFadeZone::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    switch (kind) {
        case Kind::fadeBGsounds:
            if (o.compareTag("Player")) crossFade();
            break;
        case Kind::fadeBGsoundsBR:
            if (!o.compareTag("Player")) break;
            crossFade();
            if (engine::GameObject* l = landSoundTrigger.get()) l->setActive(true);
            break;
        case Kind::stratFallTimer:
            if (!o.compareTag("Player")) break;
            if (FirstPersonController* p = player.get()) p->fallTimerStarted = true;
            crossFade();
            break;
        case Kind::playerResetFloor:
            // The collider that enters here carries "resetfloor", not "Player", so the player to
            // move comes from the `player` reference. If that or `playerResetPos` is empty, the
            // move is skipped but the fade still runs.
            if (!o.compareTag("resetfloor")) break;
            if (FirstPersonController* p = player.get())
                if (engine::Transform* at = playerResetPos.get()) p->transform().setPosition(at->position());
            crossFade();
            break;
    }
}

void CrossFadeZone::describe(engine::ClassInfo<CrossFadeZone>& family) {
    // The fields listed under a configuration are those its branch in onTriggerEnter reads, so a
    // new kind needs both.
    auto& bg = family.configuration("fadeBGsounds", [](CrossFadeZone& z) { z.kind = Kind::fadeBGsounds; });
    FIELD(bg, Sound1);
    FIELD(bg, Sound2);
    auto& br = family.configuration("fadeBGsoundsBR", [](CrossFadeZone& z) { z.kind = Kind::fadeBGsoundsBR; });
    FIELD(br, Sound1);
    FIELD(br, Sound2);
    FIELD(br, landSoundTrigger);
    auto& fall = family.configuration("stratFallTimer", [](CrossFadeZone& z) { z.kind = Kind::stratFallTimer; });
    FIELD(fall, player);
    FIELD(fall, Sound1);
    FIELD(fall, Sound2);
    auto& reset = family.configuration("playerResetFloor", [](CrossFadeZone& z) { z.kind = Kind::playerResetFloor; });
    FIELD(reset, player);
    FIELD(reset, playerResetPos);
    FIELD(reset, Sound1);
    FIELD(reset, Sound2);
}

}  // namespace game
