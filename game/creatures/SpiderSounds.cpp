/*
 * Gives the three named calls one shared helper, which reads the holder's position at the moment
 * of each call, so the sound starts where the holder is then.
 */
#include "game/creatures/SpiderSounds.h"

#include "engine/core/transform.h"
#include "engine/scene/registry.h"

namespace game {

void SpiderSounds::playAtHolder(const SoundClip& clip) { playAt(world(), clip, transform().position()); }

void SpiderSounds::describe(engine::ClassInfo<SpiderSounds>& c) {
    FIELD(c, spiderSee);
    FIELD(c, SpiderAttack);
    FIELD(c, SpiderDie);
    METHOD(c, spiderSeePlayer);
    METHOD(c, spiderAttackPlayer);
    METHOD(c, spiderDie);
}

}  // namespace game
