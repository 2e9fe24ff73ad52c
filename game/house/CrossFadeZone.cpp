/*
 * One trigger component serves four registered names, and the kind set at registration decides
 * what an entry does. Every kind ends up in crossFade, which only raises flags on the two sounds;
 * some kinds also act on the player or on another object. Nothing here disarms a zone, so each
 * matching entry runs its reaction again.
 */
#include "game/house/CrossFadeZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/house/backgroundSound.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

void CrossFadeZone::crossFade() {
    // Each sound is checked by itself, so one that is not set does not keep the other from fading.
    if (backgroundSound* s = Sound1.get()) s->fadeDown = true;
    if (backgroundSound* s = Sound2.get()) s->fadeUp = true;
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
            // Only this kind registers landSoundTrigger as a field.
            if (engine::GameObject* l = landSoundTrigger.get()) l->setActive(true);
            break;
        case Kind::stratFallTimer:
            if (!o.compareTag("Player")) break;
            if (FPSControllerNEW* p = player.get()) p->fallTimerStarted = true;
            crossFade();
            break;
        case Kind::playerResetFloor:
            // Here the zone answers to an object tagged "resetfloor", not to the player's tag; the
            // player is moved through the reference instead.
            if (!o.compareTag("resetfloor")) break;
            // The move needs both the player and the target place. The sounds cross-fade even when
            // one of them is not set.
            if (FPSControllerNEW* p = player.get())
                if (engine::Transform* at = playerResetPos.get()) p->transform().setPosition(at->position());
            crossFade();
            break;
    }
}

// The configure step gives each name its kind, and the fields that follow are the ones its case
// reads. A new kind needs both an entry here and a case in onTriggerEnter.
void CrossFadeZone::registerMembers(engine::Registry& r) {
    r.add<CrossFadeZone>("fadeBGsounds")
        .configure([](CrossFadeZone& z) { z.kind = Kind::fadeBGsounds; })
        .field("Sound1", &CrossFadeZone::Sound1)
        .field("Sound2", &CrossFadeZone::Sound2);
    r.add<CrossFadeZone>("fadeBGsoundsBR")
        .configure([](CrossFadeZone& z) { z.kind = Kind::fadeBGsoundsBR; })
        .field("Sound1", &CrossFadeZone::Sound1)
        .field("Sound2", &CrossFadeZone::Sound2)
        .field("landSoundTrigger", &CrossFadeZone::landSoundTrigger);
    r.add<CrossFadeZone>("stratFallTimer")
        .configure([](CrossFadeZone& z) { z.kind = Kind::stratFallTimer; })
        .field("player", &CrossFadeZone::player)
        .field("Sound1", &CrossFadeZone::Sound1)
        .field("Sound2", &CrossFadeZone::Sound2);
    r.add<CrossFadeZone>("playerResetFloor")
        .configure([](CrossFadeZone& z) { z.kind = Kind::playerResetFloor; })
        .field("player", &CrossFadeZone::player)
        .field("playerResetPos", &CrossFadeZone::playerResetPos)
        .field("Sound1", &CrossFadeZone::Sound1)
        .field("Sound2", &CrossFadeZone::Sound2);
}

}  // namespace game
