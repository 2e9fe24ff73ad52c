/*
 * Compares the tag of each entering collider with the touchTag that the configuration set, and
 * plays the clip on a match.
 */
#include "game/sounds/TouchSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void TouchSound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(touchTag)) Source(&gameObject()).playOneShot(clip);
}

void TouchSound::describe(engine::ClassInfo<TouchSound>& c) {
    // Both configurations store their differently named clip in the same member.
    c.configuration("onlySound", [](TouchSound& s) { s.touchTag = "golv"; }).field("ObjectLjud", &TouchSound::clip);
    c.configuration("boxFall", [](TouchSound& s) { s.touchTag = "Terrain"; }).field("boxLjud", &TouchSound::clip);
}

}  // namespace game
