/*
 * Filters particle collisions by the tag of the object hit; it keeps no state, so repeated hits
 * log repeatedly.
 */
#include "game/house/ParticleHitLog.h"

#include "engine/scene/registry.h"

namespace game {

void ParticleHitLog::onParticleCollision(engine::GameObject& other) {
    if (other.compareTag("vas")) log("Hit Hexla");
}

void ParticleHitLog::describe(engine::ClassInfo<ParticleHitLog>&) {}

}  // namespace game
