/*
 * Hands the openDoors record to the scene registry, field by field, and holds no behaviour of its
 * own.
 */
#include "game/house/openDoors.h"

#include "engine/scene/registry.h"

namespace game {

void openDoors::describe(engine::ClassInfo<openDoors>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, layerMask);
    // The split follows the type: object references and sound clips are optional, while numbers
    // and flags are not, since they have a default in the class and cannot be empty.
    FIELD(c, hexla).optional();
    FIELD(c, gameController).optional();
    FIELD(c, openDoorButton).optional();
    FIELD(c, removeBTButton).optional();
    FIELD(c, resetBTbutton);
    FIELD(c, doorRay).optional();
    FIELD(c, openTheDoor);
    FIELD(c, playerTaken);
    FIELD(c, removeBeartrap);
    FIELD(c, footstepScriptHolder).optional();
    FIELD(c, player).optional();
    FIELD(c, joystick).optional();
    FIELD(c, microSparks).optional();
    // doorLocked and doorLockedLjud are two separate sound clips, so each needs its own line.
    FIELD(c, doorLocked).optional();
    FIELD(c, microDoor).optional();
    FIELD(c, fingerFan).optional();
    FIELD(c, giljotinLjud).optional();
    FIELD(c, doorLockedLjud).optional();
    FIELD(c, secretDoorButton).optional();
    FIELD(c, garagePortSound).optional();
    FIELD(c, bakluckaLocked).optional();
    FIELD(c, brokenCarDoor).optional();
    FIELD(c, switchOnOff).optional();
    FIELD(c, bastuBomNer).optional();
    FIELD(c, bokhyllaLjud).optional();
    FIELD(c, crowAttack).optional();
    FIELD(c, burDoor).optional();
    FIELD(c, moveGaller).optional();
    FIELD(c, playSound);
    FIELD(c, bloodScreenHolder).optional();
    FIELD(c, playerFanHurt);
    FIELD(c, garageportLock);
    FIELD(c, garageportAnimHolder).optional();
    FIELD(c, carSensorFront).optional();
    FIELD(c, needCarkeyText).optional();
    FIELD(c, garageportLockedText).optional();
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    FIELD(c, canJumpOut);
    FIELD(c, canJumpIn);
    FIELD(c, camOutToIn).optional();
    FIELD(c, camInToOut).optional();
    FIELD(c, winController).optional();
    FIELD(c, checkPcrouch).optional();
    FIELD(c, giljotin).optional();
    // secretDoor is a game object, while secretDoorButton above is a sound clip despite its name.
    FIELD(c, secretDoor).optional();
}

}  // namespace game
