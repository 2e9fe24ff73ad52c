#pragma once
// The crossbow's shot ("ShootArrow"), on its aiming ray while an arrow is on it. A request from
// the fire button waits until the view meets something within 100 m; then the arrow flies from
// the crossbow toward that point at 30 m/s, and the crossbow is unloaded.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class RigidBody;
}  // namespace engine

namespace game {

class InventoryController;
class SoundEffects;

class CrossbowShot : public engine::Component {
public:
    engine::Ref<engine::GameObject> SeeRay;
    engine::Ref<engine::RigidBody> arrow;  // the flying arrow's template
    engine::Ref<engine::Transform> bulletSpawn;
    bool shooting = false;  // a fire request from the button
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<InventoryController> gameController;
    engine::Ref<engine::GameObject> laddad;
    engine::Ref<engine::GameObject> Oladdad;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<SoundEffects> soundHolder;

    static constexpr float kRange = 100;
    static constexpr float kArrowSpeed = 30;

    // The arrow's velocity toward what the view meets; the aim itself where that point lies at or
    // behind the crossbow (a wall right before it), which would send the arrow back or nowhere.
    static engine::Vec3 flightVelocity(engine::Vec3 spawn, engine::Vec3 hitPoint, engine::Vec3 aim);

    void update(float dt) override;
    // A request left pending when the crossbow leaves the hand does not fire it when it is
    // loaded again.
    void onDisable() override;

    static void describe(engine::ClassInfo<CrossbowShot>& c);
};

}  // namespace game
