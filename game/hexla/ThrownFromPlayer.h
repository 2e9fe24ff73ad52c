#pragma once
// On the body a shot threw ("adForceToBody"): as it appears it is pushed away from the player,
// the harder the farther it lies.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ThrownFromPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;  // found when it starts
    bool hexlaShoot = false;                 // no behaviour reads it

    static constexpr float kPush = -500;  // newtons per metre from the player, over one step

    void start() override;

    static void describe(engine::ClassInfo<ThrownFromPlayer>& c);
};

}  // namespace game
