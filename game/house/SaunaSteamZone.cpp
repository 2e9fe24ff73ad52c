/*
 * Sets the steam active or inactive when a collider tagged "Player" enters, as switchesOn says;
 * leaving a zone changes nothing.
 */
#include "game/house/SaunaSteamZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void SaunaSteamZone::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) setActive(bastuSteam, switchesOn);
}

void SaunaSteamZone::describe(engine::ClassInfo<SaunaSteamZone>& family) {
    // One class is registered under two names; each setter captures its own value of on, so it
    // does not depend on the loop variable.
    for (bool on : {true, false}) {
        auto& c = family.configuration(on ? "TriggerBastuOn" : "TriggerBastuOff",
                                       [on](SaunaSteamZone& z) { z.switchesOn = on; });
        FIELD(c, bastuSteam);
    }
}

}  // namespace game
