/*
 * Casts a ray from doorRay each frame and turns what it meets into the state of the fill controls.
 * FuelButton writes playerHoldButton and update reads it, while the level lives in the image's own
 * fill amount, so a pause needs no bookkeeping. At level 1 CarState gets fuelOK and the tank place
 * is destroyed.
 */
#include "game/escape/FuelFilling.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/items_verbs.h"
#include "game/escape/CarState.h"

namespace game {

// Inverts the mask once: 256 is bit 8, so afterwards every bit but that one is set. A second call
// would undo it.
void FuelFilling::start() { layerMask = ~layerMask; }

// Clearing the hold means that after looking away the player must press again before fuel pours.
void FuelFilling::hide() {
    setActive(fillFuelButton, false);
    setActive(fillFuelMeter, false);
    setActive(fillingGasSoundHolder, false);
    playerHoldButton = false;
}

void FuelFilling::update(float dt) {
    if (noMoreFill) return;
    engine::GameObject* origin = doorRay.get();
    Hit hit;
    if (playerTaken || !origin ||
        !raycast(world(), origin->transform().position(), origin->transform().forward(), kReach, hit,
                 static_cast<uint32_t>(layerMask)))
        return hide();
    engine::GameObject& seen = *hit.object;
    if (seen.compareTag("fueltankPlace")) {
        HeldItems* inv = on<HeldItems>(gameController);
        if (!inv || !inv->holdsGasCan()) {
            setActive(pickUpButton, true);
            return;
        }
        setActive(fillFuelMeter, true);
        setActive(fillFuelButton, true);
        if (!playerHoldButton) {
            setActive(fillingGasSoundHolder, false);
            return;
        }
        setActive(fillingGasSoundHolder, true);
        // The flag keeps the lock from opening again at each new press after a pause.
        if (!tanklockAnimPlayed) {
            Clips(tanklockAnim.get()).play("tanklockOpen");
            tanklockAnimPlayed = true;
        }
        engine::Image* bar = fillFuealBar.get();
        if (!bar) return;
        bar->setFillAmount(bar->fillAmount() + kFillPerSecond * dt);
        if (bar->fillAmount() >= 1) {
            if (CarState* car = on<CarState>(gameController)) car->fuelOK = true;
            setActive(fillFuelMeter, false);
            setActive(fillFuelButton, false);
            // The tank place goes, so that no look finds it again.
            world().destroy(&seen);
            Clips(tanklockAnim.get()).play("tanklockClose");
            setActive(fillingGasSoundHolder, false);
        }
        return;
    }
    // Other tags leave the controls and the hold as they were.
    if (seen.compareTag("golv") || seen.compareTag("Untagged")) hide();
}

void FuelFilling::describe(engine::ClassInfo<FuelFilling>& c) {
    FIELD(c, layerMask);
    FIELD(c, gameController);
    FIELD(c, playerHoldButton);
    FIELD(c, fillFuelButton);
    FIELD(c, fillFuelMeter);
    FIELD(c, fillFuealBar);
    FIELD(c, doorRay);
    FIELD(c, playerTaken);
    FIELD(c, playSound);
    FIELD(c, noMoreFill);
    FIELD(c, pickUpButton);
    FIELD(c, tanklockAnim).plays({"tanklockOpen", "tanklockClose"});
    FIELD(c, fillingGasSoundHolder);
    FIELD(c, tanklockAnimPlayed);
}

}  // namespace game
