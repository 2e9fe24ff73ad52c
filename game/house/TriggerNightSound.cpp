/*
 * Fades the night sound when the player enters a trigger, up or down by the flag high, which
 * registration sets for each of the two scene names.
 */
#include "game/house/TriggerNightSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/house/FadeNightSound.h"

namespace game {

void TriggerNightSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    FadeNightSound* night = nightSoundHolder.get();
    // An empty holder makes the trigger do nothing.
    if (!night) return;
    if (high)
        night->fadeUp();
    else
        night->fadeDown();
}

void TriggerNightSound::registerMembers(engine::Registry& r) {
    r.add<TriggerNightSound>("TriggerNightSoundHigh")
        .configure([](TriggerNightSound& t) { t.high = true; })
        .field("nightSoundHolder", &TriggerNightSound::nightSoundHolder);
    // Same class and field as above; only the value of high differs.
    r.add<TriggerNightSound>("TriggerNightSoundLow")
        .configure([](TriggerNightSound& t) { t.high = false; })
        .field("nightSoundHolder", &TriggerNightSound::nightSoundHolder);
}

}  // namespace game
