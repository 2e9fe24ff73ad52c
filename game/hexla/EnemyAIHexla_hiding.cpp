// What the hiding places, the window and her trigger zones tell her: each verb does the writes
// of one thing that happened, and her next step acts on them.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/common/parts.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void EnemyAIHexla::playerHidesIn(HidingPlace place, bool hidden) {
    switch (place) {
        case HidingPlace::UnderBed1:
            playerHidingUnderBed = hidingUnderBed1 = hidden;
            break;
        case HidingPlace::UnderBed2:
            playerHidingUnderBed = hidingUnderBed2 = hidden;
            break;
        case HidingPlace::UnderBed3:
            playerHidingUnderBed = hidingUnderBed3 = hidden;
            break;
        case HidingPlace::Coffin:
            playerHidingInCoffin = hidingInCoffin4 = hidden;
            break;
        case HidingPlace::BackyardCoffin:
            playerHidingInCoffinBackyard = hidingInCoffinBY = hidden;
            break;
    }
    if (hidden) playerNearHexla = false;
}

void EnemyAIHexla::playerHidesInHole(bool inHole) { playerHiding = playerInHole = inHole; }

void EnemyAIHexla::playerHidesInZone(bool hiding) { playerHiding = hiding; }

void EnemyAIHexla::losesSightOfPlayer() { seePlayer = false; }

void EnemyAIHexla::seesNearPlayer() {
    if (playerNearHexla) seePlayer = true;
}

void EnemyAIHexla::touchesPlayerWhileBlind() {
    setSight(true);
    hitByPepper = false;
    // The blind mark goes with the blindness, however it ends.
    setActive(hexlaLock, false);
}

void EnemyAIHexla::standsBesideCar(bool beside) { hexlaStandBesideCar = beside; }

void EnemyAIHexla::playerShutInCell() { playerInPrison = playerHiding = true; }

void EnemyAIHexla::playerWalksOutOfCell() {
    playerInPrison = playerHiding = false;
    // Left set, the shut door would make every later target count as reached at once.
    prisondoorClosed = false;
}

void EnemyAIHexla::shutsCellDoor() {
    prisondoorClosed = true;
    hexlaHearObject = false;
    startTimerSearch = true;
    timerSearch = 4;
}

void EnemyAIHexla::passesCellDoorAgain() { prisondoorClosed = false; }

void EnemyAIHexla::comesIntoCell() { playerInPrison = false; }

// By path, active or not: the player may lie hidden (switched off) already.
void EnemyAIHexla::findPlayerAgain() {
    if (!player)
        if (engine::GameObject* p = world().findPath("Player")) player = &p->transform();
    if (!playerPos)
        if (engine::GameObject* c = world().findPath("Player/Body/CameraShakeAnim/Main Camera"))
            playerPos = &c->transform();
}

}  // namespace game
