#include "game/house/openDoors.h"

#include "engine/scene/registry.h"

namespace game {

void openDoors::describe(engine::ClassInfo<openDoors>& c) {
    c.field("layerMask", &openDoors::layerMask)
        .field("hexla", &openDoors::hexla)
        .field("gameController", &openDoors::gameController)
        .field("openDoorButton", &openDoors::openDoorButton)
        .field("removeBTButton", &openDoors::removeBTButton)
        .field("resetBTbutton", &openDoors::resetBTbutton)
        .field("doorRay", &openDoors::doorRay)
        .field("openTheDoor", &openDoors::openTheDoor)
        .field("playerTaken", &openDoors::playerTaken)
        .field("removeBeartrap", &openDoors::removeBeartrap)
        .field("footstepScriptHolder", &openDoors::footstepScriptHolder)
        .field("player", &openDoors::player)
        .field("joystick", &openDoors::joystick)
        .field("microSparks", &openDoors::microSparks)
        .field("doorLocked", &openDoors::doorLocked)
        .field("microDoor", &openDoors::microDoor)
        .field("fingerFan", &openDoors::fingerFan)
        .field("giljotinLjud", &openDoors::giljotinLjud)
        .field("doorLockedLjud", &openDoors::doorLockedLjud)
        .field("secretDoorButton", &openDoors::secretDoorButton)
        .field("garagePortSound", &openDoors::garagePortSound)
        .field("bakluckaLocked", &openDoors::bakluckaLocked)
        .field("brokenCarDoor", &openDoors::brokenCarDoor)
        .field("switchOnOff", &openDoors::switchOnOff)
        .field("bastuBomNer", &openDoors::bastuBomNer)
        .field("bokhyllaLjud", &openDoors::bokhyllaLjud)
        .field("crowAttack", &openDoors::crowAttack)
        .field("burDoor", &openDoors::burDoor)
        .field("moveGaller", &openDoors::moveGaller)
        .field("playSound", &openDoors::playSound)
        .field("bloodScreenHolder", &openDoors::bloodScreenHolder)
        .field("playerFanHurt", &openDoors::playerFanHurt)
        .field("garageportLock", &openDoors::garageportLock)
        .field("garageportAnimHolder", &openDoors::garageportAnimHolder)
        .field("carSensorFront", &openDoors::carSensorFront)
        .field("needCarkeyText", &openDoors::needCarkeyText)
        .field("garageportLockedText", &openDoors::garageportLockedText)
        .field("textTimerOnOff", &openDoors::textTimerOnOff)
        .field("textTimer", &openDoors::textTimer)
        .field("canJumpOut", &openDoors::canJumpOut)
        .field("canJumpIn", &openDoors::canJumpIn)
        .field("camOutToIn", &openDoors::camOutToIn)
        .field("camInToOut", &openDoors::camInToOut)
        .field("winController", &openDoors::winController)
        .field("checkPcrouch", &openDoors::checkPcrouch)
        .field("giljotin", &openDoors::giljotin)
        .field("secretDoor", &openDoors::secretDoor);
}

}  // namespace game
