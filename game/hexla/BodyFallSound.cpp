/*
 * Plays ObjectLjud when a collider tagged "golv" enters the trigger; the source is bound again
 * before each play, since an entry can come before start.
 */
#include "game/hexla/BodyFallSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void BodyFallSound::start() { source_.bind(&gameObject()); }

void BodyFallSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("golv")) return;
    source_.bind(&gameObject());  // a floor met before the first frame
    source_.playOneShot(ObjectLjud);
}

void BodyFallSound::describe(engine::ClassInfo<BodyFallSound>& c) { FIELD(c, ObjectLjud); }

}  // namespace game
