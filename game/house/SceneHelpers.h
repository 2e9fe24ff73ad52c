#pragma once
// Small components for the look and upkeep of the scenes, each acting on its own object from the
// moment it starts: merging the meshes of static furniture into one, removing an effect after a
// moment, keeping a prop in the player's hand, moving the texture of water, and a few that only
// hold references.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class MeshRenderer;
class Registry;
class Transform;
}  // namespace engine

namespace game {

// Merges the meshes of the object's mesh filters and its children's into the object's own
// filter, switches the parts off and, for "CombineMesh", gives the object a mesh collider of the
// result ("CombineMesh2" draws it only). The object ends at local position (0, 0, 0); the parts
// are placed so that they stay where they stood in the world.
class CombineMesh : public engine::Component {
public:
    bool addCollider = true;

    void start() override;

    static void describe(engine::ClassInfo<CombineMesh>& c);
};

class CombineMesh2 : public CombineMesh {
public:
    CombineMesh2() { addCollider = false; }
    static void describe(engine::ClassInfo<CombineMesh2>& c);
};

// Destroys its object 1.3 s after it starts.
class DestroyAfterDelay : public engine::Component {
public:
    static constexpr float kSeconds = 1.3f;

    void start() override;
    engine::Routine destroyLater();

    static void describe(engine::ClassInfo<DestroyAfterDelay>& c);
};

// Keeps its place exactly at an offset from another object (in world axes, taken when it
// starts) and turns after it smoothly.
class FollowAtOffset : public engine::Component {
public:
    engine::Vec3 followOffset{0};
    engine::Ref<engine::GameObject> goFollow;
    float speed = 3;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<FollowAtOffset>& c);
};

// The water's texture: the well's surface sways, the pipe's water runs.
class WaterMovement : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> waterSurface;
    engine::Ref<engine::MeshRenderer> pipeWater;

    void update(float dt) override;
    // The offsets at t seconds of game time.
    static engine::Vec2 surfaceOffset(float t);
    static engine::Vec2 pipeOffset(float t);

    static void describe(engine::ClassInfo<WaterMovement>& c);
};

// Writes "Hit Hexla" when a particle of its system hits an object tagged "vas".
class ParticleHitLog : public engine::Component {
public:
    void onParticleCollision(engine::GameObject& other) override;

    static void describe(engine::ClassInfo<ParticleHitLog>& c);
};

// Components that only hold references.
class InertFogSwitch : public engine::Component {
public:
    static void describe(engine::ClassInfo<InertFogSwitch>& c);
};

class ReferenceSampleComponent1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;
    static void describe(engine::ClassInfo<ReferenceSampleComponent1>& c);
};

class ReferenceSampleComponent2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;
    engine::Ref<ReferenceSampleComponent1> ref1;
    static void describe(engine::ClassInfo<ReferenceSampleComponent2>& c);
};

class ReferenceSampleTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> t;
    static void describe(engine::ClassInfo<ReferenceSampleTransform>& c);
};

}  // namespace game
