#pragma once
// Components that hold nothing and do nothing: "SetRotationHead", "PlayerHealthOwn",
// "FlashlightButton", "playerRatBite".

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EmptyPlayerComponent : public engine::Component {
public:
    static void describe(engine::ClassInfo<EmptyPlayerComponent>& family);
};

}  // namespace game
