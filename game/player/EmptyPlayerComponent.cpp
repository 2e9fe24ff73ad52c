/*
 * Registers one class under four configuration names; each setup is empty because instances have
 * no state to set.
 */
#include "game/player/EmptyPlayerComponent.h"

#include "engine/scene/registry.h"

namespace game {

void EmptyPlayerComponent::describe(engine::ClassInfo<EmptyPlayerComponent>& family) {
    for (const char* name : {"SetRotationHead", "PlayerHealthOwn", "FlashlightButton", "playerRatBite"})
        family.configuration(name, [](EmptyPlayerComponent&) {});
}

}  // namespace game
