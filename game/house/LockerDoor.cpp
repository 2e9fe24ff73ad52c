#include "game/house/LockerDoor.h"

#include "engine/core/game_object.h"

namespace game {

void LockerDoor::update(float) {
    if (!doorOpen && clips_.isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        gameObject().setTag("Untagged");
    } else if (doorOpen && clips_.isPlaying("LockerDoorClose")) {
        doorOpen = false;  // the tag stays as it is
    }
}

}  // namespace game
