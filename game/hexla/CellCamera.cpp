/*
 * Springs the cell trap when the player enters the trigger: it informs Hexla's AI, sets off the
 * alarm lamp, shuts and locks the door, and switches on four noise objects one after another. When
 * Hexla enters, it only tells her AI. The flags camSee, camActivated and doorClosed keep the steps
 * from being repeated.
 */
#include "game/hexla/CellCamera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/hexla/AtticPlankZone.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/AlarmLamp.h"
#include "game/house/PrisonCellDoor.h"
#include "game/items/InteractionRay.h"

namespace game {

void CellCamera::onTriggerEnter(engine::Collider& other) {
    // The tags are read now and passed as plain values, so the routine holds no reference to the
    // collider across its waits.
    startRoutine(watch(other.gameObject().compareTag("Player"), other.gameObject().compareTag("hexla")));
}

engine::Routine CellCamera::watch(bool isPlayer, bool isHexla) {
    if (isPlayer && !camSee) {
        if (EnemyAIHexla* ai = Hexla.get()) ai->playerShutInCell();
        if (InteractionRay* ray = player.get()) ray->playerInPrison = true;
        setActive(doorTrigger, true);
        AlarmLamp* lamp = cameraAlarm.get();
        if (!camActivated) {
            camActivated = true;
            if (lamp) lamp->startBlink = true;
        }
        if (!doorClosed) {
            doorClosed = true;
            if (PrisonCellDoor* door = prisonDoor.get()) {
                Clips(&door->gameObject()).play("prisondoorClose");
                door->doorLocked = true;
            }
        }
        const engine::Ref<engine::GameObject>* planks[3] = {&planka1, &planka2, &planka3};
        // Hides only planks still nailed up; one that has already come loose stays where it is.
        for (int n = 0; n < 3; ++n)
            if (plankStillNailed(world(), n)) setActive(*planks[n], false);
        // Raised before the first wait, so a player who enters again during the noises starts
        // nothing.
        camSee = true;
        setActive(noiceObject1, true);
        co_await engine::wait(kNoiseGap);
        setActive(noiceObject2, true);
        co_await engine::wait(kNoiseGap);
        setActive(noiceObject3, true);
        co_await engine::wait(kNoiseGap);
        setActive(noiceObject4, true);
        // Reached three gaps after the first noise. The lamp is fetched again because it may have
        // gone during the waits.
        if (AlarmLamp* l = cameraAlarm.get()) l->soundOff = true;
    } else if (isHexla) {
        if (EnemyAIHexla* ai = Hexla.get()) ai->comesIntoCell();
    }
}

// The end of the day switches the camera off, which ends its routine before the last noise
// object would have silenced the alarm: the lamp would blink and beep for the rest of the game.
void CellCamera::onDisable() {
    // camActivated limits this to an alarm that this camera has set off.
    if (AlarmLamp* lamp = cameraAlarm.get(); lamp && camActivated) lamp->soundOff = true;
}

void CellCamera::describe(engine::ClassInfo<CellCamera>& c) {
    FIELD(c, noiceObject1);
    FIELD(c, noiceObject2);
    FIELD(c, noiceObject3);
    FIELD(c, noiceObject4);
    FIELD(c, camSee);
    FIELD(c, camActivated);
    FIELD(c, doorClosed);
    FIELD(c, Hexla);
    FIELD(c, player);
    FIELD(c, doorTrigger);
    FIELD(c, planka1).optional();
    FIELD(c, planka2).optional();
    FIELD(c, planka3).optional();
    FIELD(c, cameraAlarm);
    FIELD(c, galler).optional();
    FIELD(c, gallerColliders).optional();
    FIELD(c, prisonDoor);
}

}  // namespace game
