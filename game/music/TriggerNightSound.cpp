/*
 * Passes the player's entry on as a request to the night sound, which does the fading in its own
 * update. One class serves both zone types through `high`.
 */
#include "game/music/TriggerNightSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/music/FadeNightSound.h"

namespace game {

void TriggerNightSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    FadeNightSound* night = nightSoundHolder.get();
    if (!night) return;
    if (high)
        night->fadeUp();
    else
        night->fadeDown();
}

void TriggerNightSound::describe(engine::ClassInfo<TriggerNightSound>& family) {
    // Both configurations set `high` explicitly, and each needs its own `nightSoundHolder`.
    FIELD(family.configuration("TriggerNightSoundHigh", [](TriggerNightSound& t) { t.high = true; }), nightSoundHolder);
    FIELD(family.configuration("TriggerNightSoundLow", [](TriggerNightSound& t) { t.high = false; }), nightSoundHolder);
}

}  // namespace game
