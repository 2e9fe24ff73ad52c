#pragma once
// Small components around the player: pushing loose bodies, a one-time landing sound, drawing an
// object after the ordinary geometry, slow motion, and those that only hold a record.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class ClassInfo;
class RigidBody;
}  // namespace engine

namespace game {

class SoundEffects;

// On the player: walking into a loose body pushes it along the ground.
class LooseBodyPusher : public engine::Component {
public:
    float pushPower = 2;

    void onControllerColliderHit(const engine::ControllerHit& hit) override;
    // The velocity a push gives, or nothing for a kinematic or missing body or a move that
    // points down more steeply than y = -0.3 (stepping onto it).
    static bool pushVelocity(const engine::RigidBody* body, engine::Vec3 moveDirection, float power, engine::Vec3& out);

    static void describe(engine::ClassInfo<LooseBodyPusher>& c);
};

// A landing spot that sounds once.
class LandingSpotSound : public engine::Component {
public:
    engine::Ref<SoundEffects> soundHolder;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<LandingSpotSound>& c);
};

// Draws the object and its children just after the opaque geometry (render queue 2002).
class DrawAfterOpaque : public engine::Component {
public:
    static constexpr int kRenderQueue = 2002;
    void start() override;
    static void describe(engine::ClassInfo<DrawAfterOpaque>& c);
};

// Slows the whole game to 0.4 until something sets the time scale back.
class SlowMotion : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<SlowMotion>& c);
};

// Which floor the player is on, written by the floor zones; nothing reads it yet.
class PlayerFloorRecord : public engine::Component {
public:
    bool playerFloor1 = false, playerFloor2 = false, playerFloor3 = false;
    bool haveFirstLapp = false, havesecondLapp = false, havethirdLapp = false;
    static void describe(engine::ClassInfo<PlayerFloorRecord>& c);
};

class HealthBarStretch : public engine::Component {
public:
    float scaledWidth = 0, scaledHeight = 0;
    engine::Ref<engine::GameObject> gui;  // an image
    static void describe(engine::ClassInfo<HealthBarStretch>& c);
};

class PlayerPositionRecord : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    static void describe(engine::ClassInfo<PlayerPositionRecord>& c);
};

// Components that hold nothing and do nothing: "SetRotationHead", "PlayerHealthOwn",
// "FlashlightButton".
class EmptyPlayerComponent : public engine::Component {
public:
    static void describe(engine::ClassInfo<EmptyPlayerComponent>& family);
};

}  // namespace game
