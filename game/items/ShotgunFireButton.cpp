/*
 * A click only sets a flag that ShotgunShot::update clears when it fires, so several clicks before
 * one update give one shot.
 */
#include "game/items/ShotgunFireButton.h"

#include "engine/scene/registry.h"
#include "game/items/ShotgunShot.h"

namespace game {

void ShotgunFireButton::TaskOnClick() {
    if (ShotgunShot* shot = shootHolder.get()) shot->shooting = true;
}

void ShotgunFireButton::describe(engine::ClassInfo<ShotgunFireButton>& c) {
    FIELD(c, shootHolder);
    METHOD(c, TaskOnClick);
}

}  // namespace game
