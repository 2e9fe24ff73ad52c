#include "game/house/screw_plate.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game::screws {

// Neither routine touches the plate after its wait: the one that takes a screw runs on the ray,
// and the plate may be gone by then.
engine::Routine ScrewPlateBase::removeLater(engine::Ref<engine::GameObject> screw) {
    engine::World& w = world();
    co_await engine::wait(kScrewGoneAfter);
    if (engine::GameObject* s = screw.get()) w.destroy(s);
}

engine::Routine ScrewPlateBase::fallLater() {
    engine::Ref<engine::GameObject> plate = &gameObject();
    co_await engine::wait(kPlateFallsAfter);
    if (engine::GameObject* p = plate.get())
        if (auto* body = p->getComponent<engine::RigidBody>()) body->setKinematic(false);
}

}  // namespace game::screws
