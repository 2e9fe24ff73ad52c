#pragma once
// A rat of the house ("ratController"): it runs about the navigation mesh, pausing between
// runs. Each time it comes to a stop it draws a new place near it, stands still there for
// `waitingTimer` seconds and then runs to it; a run that lasts longer than `wanderTimer` is cut
// short by the next draw. `Waittimer` = 100, written by a shot and by the rat's bite zone, ends
// the wait it is in (or the next one) at once: the rat runs off.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
class BoxCollider;
class NavMeshAgent;
class World;
}  // namespace engine

namespace game {

class Rat : public engine::Component {
public:
    float wanderRadius = 0;
    float wanderTimer = 0;
    float waitingTimer = 0;
    engine::Ref<engine::Animator> ratAnim;
    engine::Ref<engine::Transform> targetPoint;  // no behaviour reads it
    engine::Ref<engine::NavMeshAgent> navAgent;
    float timer = 0;
    float Waittimer = 0;
    bool wait = false;
    float distanceWaypoint = 0;  // no behaviour reads it
    bool ratS = false;
    bool ratR = false;
    SoundClip ratNoise;
    engine::Ref<engine::BoxCollider> boxCol;

    static constexpr float kRunSpeed = 4.5f;
    // Written into `Waittimer`: more than any wait, so the wait ends on its next frame.
    static constexpr float kEndWait = 100;
    // `timer` on a stop: past any `wanderTimer`, so the next frame draws a new place.
    static constexpr float kStopped = 50;

    void onEnable() override;
    void start() override;
    void update(float dt) override;

    // Something made the rat start: its wait ends and it runs.
    void startled() { Waittimer = kEndWait; }
    // Shot at: it squeaks and runs.
    void shotAt();
    // The squeak, on the rat's own source.
    void getShoot();
    void ratRunning();
    void ratStopped();

    // A point of the navigation mesh near a random point of the ball of `distance` around
    // `origin`, within `distance` of it; `origin` itself when the mesh has none there, so that
    // a rat never leaves the mesh.
    static engine::Vec3 RandomNavSphere(engine::World& w, engine::Vec3 origin, float distance, uint32_t areaMask);
    // A whole number of seconds from 10 to 29.
    static float drawWanderTime(engine::World& w);

    static void describe(engine::ClassInfo<Rat>& c);

private:
    void setSpeed(float s);
};

}  // namespace game
