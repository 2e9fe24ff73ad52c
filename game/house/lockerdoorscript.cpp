#include "game/house/lockerdoorscript.h"

#include "engine/core/game_object.h"

namespace game {

void lockerdoorscript::update(float) {
    if (!doorOpen && clips_.isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        gameObject().setTag("Untagged");
    } else if (doorOpen && clips_.isPlaying("LockerDoorClose")) {
        doorOpen = false;  // the tag stays as it is
    }
}

}  // namespace game
