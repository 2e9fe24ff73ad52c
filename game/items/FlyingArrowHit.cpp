#include "game/items/FlyingArrowHit.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

void FlyingArrowHit::start() { startRoutine(liveFor()); }

engine::Routine FlyingArrowHit::liveFor() {
    co_await engine::wait(kLiveSeconds);
    timer = true;
}

void FlyingArrowHit::update(float) { Hexla = world().find("HexlaParent"); }

void FlyingArrowHit::onTriggerEnter(engine::Collider& other) {
    if (timer || noMoreHit || !other.gameObject().compareTag("hexla")) return;
    startRoutine(strike(engine::Ref<engine::GameObject>(&other.gameObject())));
}

engine::Routine FlyingArrowHit::strike(engine::Ref<engine::GameObject> struck) {
    noMoreHit = true;
    if (auto* ai = on<ChaseRecord>(Hexla)) ai->struckByArrow();
    engine::GameObject& self = gameObject();
    if (auto* body = self.getComponent<engine::RigidBody>()) body->setKinematic(true);
    engine::Transform& t = transform();
    t.setPosition(t.position() + t.forward() * depth);
    t.setRotation(engine::lookRotation(engine::kRight));
    // It sticks: none of its colliders hits or lands any more.
    for (auto* c : self.getComponentsInChildren<engine::Collider>()) world().destroy(c);
    if (engine::GameObject* her = struck.get()) t.setParent(&her->transform(), true);
    setEnabled(false);
    co_await engine::wait(kStuckSeconds);
    if (engine::Transform* loose = arrow.get())
        world().instantiate(loose->gameObject(), transform().position(), transform().rotation());
    world().destroy(&gameObject());
}

void FlyingArrowHit::describe(engine::ClassInfo<FlyingArrowHit>& c) {
    FIELD(c, timer);
    FIELD(c, noMoreHit);
    FIELD(c, depth);
    FIELD(c, Hexla).optional();  // found every frame
    FIELD(c, arrow);
}

}  // namespace game
