#pragma once
// The tunnel's lock that swings away when the player walks into it ("moveTunnellock"): once, it
// plays its clip "TunnelLock" and its sound, lets the player through its collider from then on
// and is gone 20 s later.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class TunnelLock : public engine::Component {
public:
    bool LockMoved = false;
    SoundClip ObjectLjud;

    static constexpr float kGoneAfter = 20;

    void onTriggerEnter(engine::Collider& other) override;
    // Runs its first part at once, while `player` is still the entering object.
    engine::Routine swingAway(engine::GameObject& player);

    static void describe(engine::ClassInfo<TunnelLock>& c);
};

}  // namespace game
