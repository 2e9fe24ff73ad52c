/*
 * Sorts whoever enters the doorway by tag and passes the news to her EnemyAIHexla; while that
 * reference is empty, both handlers do nothing. Two latches carry the order of events: firstTime
 * parts her first counted crossing from the later ones, and playerEscaped, set when the player
 * crosses, makes her crossings count for nothing.
 */
#include "game/hexla/CellDoorZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/AlarmLamp.h"

namespace game {

void CellDoorZone::onTriggerEnter(engine::Collider& other) {
    EnemyAIHexla* ai = hexla.get();
    if (!ai) return;
    if (other.gameObject().compareTag("hexla")) {
        // Turned away here, she leaves firstTime as it was, so the shutting of the door still
        // waits for a crossing without the player in sight.
        if (playerEscaped || ai->seesPlayer()) return;
        if (!firstTime) {
            firstTime = true;
            ai->shutsCellDoor();
            setActive(noiceObjects, false);
            if (AlarmLamp* lamp = camSound.get()) lamp->soundOff = true;
        } else {
            ai->passesCellDoorAgain();
        }
    } else if (other.gameObject().compareTag("Player")) {
        ai->playerWalksOutOfCell();
        playerEscaped = true;
    }
}

void CellDoorZone::onTriggerStay(engine::Collider& other) {
    EnemyAIHexla* ai = hexla.get();
    if (ai && other.gameObject().compareTag("hexla") && ai->seesPlayer() && doorClosed) doorClosed = false;
}

void CellDoorZone::describe(engine::ClassInfo<CellDoorZone>& c) {
    FIELD(c, prisonDoor).optional();
    FIELD(c, hexla);
    FIELD(c, hexlaEyes).optional();
    FIELD(c, noiceObjects);
    FIELD(c, planka1).optional();
    FIELD(c, planka2).optional();
    FIELD(c, planka3).optional();
    FIELD(c, doorClosed);
    FIELD(c, camSound);
    FIELD(c, firstTime);
    FIELD(c, playerEscaped);
}

}  // namespace game
