#include "game/house/screw_plate.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game::screws {

engine::Routine removeLater(engine::World& w, engine::Ref<engine::GameObject> screw) {
    co_await engine::wait(kScrewGoneAfter);
    if (engine::GameObject* s = screw.get()) w.destroy(s);
}

engine::Routine fallLater(engine::Ref<engine::GameObject> plate) {
    co_await engine::wait(kPlateFallsAfter);
    if (engine::GameObject* p = plate.get())
        if (auto* body = p->getComponent<engine::RigidBody>()) body->setKinematic(false);
}

}  // namespace game::screws
