#include "game/house/lockerdoorscript.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"

namespace game {

void lockerdoorscript::update(float) {
    auto* clips = gameObject().getComponent<engine::Animation>();
    if (!clips) return;
    if (!doorOpen && clips->isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        gameObject().setTag("Untagged");
    } else if (doorOpen && clips->isPlaying("LockerDoorClose")) {
        doorOpen = false;  // the tag stays as it is
    }
}

}  // namespace game
