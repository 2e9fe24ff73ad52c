/*
 * Casts a ray from doorRay each frame and, while it meets the crank and the button is held, turns
 * crank and winch and moves the rope. Losing sight of the crank goes through hide, which also
 * drops the hold and tells the creak to stop.
 */
#include "game/escape/WellCrank.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/escape/WellCrankCreak.h"

namespace game {

// Must run once: it turns the mask 256 into every bit except bit 8, and a second inversion would
// restore it.
void WellCrank::start() { layerMask = ~layerMask; }

void WellCrank::hide() {
    setActive(brunnsVevButton, false);
    playerHoldButton = false;
    if (WellCrankCreak* creak = brunnsLjud.get()) creak->PlayerVevar = false;
}

void WellCrank::update(float dt) {
    // Checked before anything else, so outside the cranking phase this component leaves the button
    // alone.
    if (!vevInPlace || noMoreVev) return;
    if (playerTaken) return hide();
    engine::GameObject* origin = doorRay.get();
    Hit hit;
    if (!origin || !raycast(world(), origin->transform().position(), origin->transform().forward(), kReach, hit,
                            static_cast<uint32_t>(layerMask)))
        return hide();
    engine::GameObject& seen = *hit.object;
    if (seen.compareTag("brunnsvev")) {
        setActive(brunnsVevButton, true);
        if (!playerHoldButton) return;
        // A frame of 0.02 seconds turns both parts by 2 degrees and moves the rope 0.01, so a full
        // turn takes 3.6 seconds and 1.8 metres of rope.
        float turn = dt * kTurnPerSecond;
        seen.transform().rotate(engine::Vec3(0, 0, turn));
        if (engine::GameObject* w = winch.get()) w->transform().rotate(engine::Vec3(0, 0, turn));
        if (engine::GameObject* r = rope.get()) r->transform().translate(engine::Vec3(0, 0, -dt * kRopePerSecond));
        if (WellCrankCreak* creak = brunnsLjud.get()) creak->PlayerVevar = true;
        return;
    }
    // Looking at the ground or at nothing in particular lets go of the crank; at anything else
    // that the view passes over, the button stays as it was.
    if (seen.compareTag("grus") || seen.compareTag("Untagged")) hide();
}

void WellCrank::describe(engine::ClassInfo<WellCrank>& c) {
    FIELD(c, layerMask);
    FIELD(c, playerHoldButton);
    FIELD(c, brunnsVevButton);
    FIELD(c, doorRay);
    FIELD(c, playerTaken);
    FIELD(c, playSound);
    FIELD(c, rope);
    FIELD(c, winch);
    FIELD(c, noMoreVev);
    FIELD(c, vevInPlace);
    FIELD(c, brunnsLjud);
}

}  // namespace game
