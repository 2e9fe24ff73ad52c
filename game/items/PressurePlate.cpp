/*
 * Passes the pressed state to the door and the puzzle progress as the player enters and leaves.
 * Once ironKlumpOnPlace is set, update() holds the door pressed instead.
 */
#include "game/items/PressurePlate.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/house/SlidingDoor.h"
#include "game/items/PlatePuzzleProgress.h"

namespace game {

void PressurePlate::press(bool down) {
    if (SlidingDoor* door = slideDoor.get()) door->plattaTryck = down;
    if (PlatePuzzleProgress* p = standOnPlatta.get()) p->playerStandOnPlatta = down;
    // The click plays only on the way down; StartSound() below runs in both directions.
    if (down) playAt(world(), tryckplattaLjud, transform().position());
    if (SlidingDoor* s = soundHolder.get()) s->StartSound();
}

void PressurePlate::onTriggerEnter(engine::Collider& other) {
    if (!ironKlumpOnPlace && other.gameObject().compareTag("Player")) press(true);
}

void PressurePlate::onTriggerExit(engine::Collider& other) {
    if (!ironKlumpOnPlace && other.gameObject().compareTag("Player")) press(false);
}

void PressurePlate::update(float) {
    if (!ironKlumpOnPlace) return;
    // Written on each frame, so a false left by an earlier step off does not last.
    // playerStandOnPlatta is not touched here.
    if (SlidingDoor* door = slideDoor.get()) door->plattaTryck = true;
}

void PressurePlate::describe(engine::ClassInfo<PressurePlate>& c) {
    FIELD(c, slideDoor);
    FIELD(c, ironKlumpOnPlace);
    FIELD(c, standOnPlatta);
    FIELD(c, tryckplattaLjud);
    FIELD(c, soundHolder);
}

}  // namespace game
