#include "game/hexla/AtticPlankZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

bool plankStillNailed(const engine::World& w, int n) {
    static const char* const kNailed[3] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};
    return n >= 0 && n < 3 && w.find(kNailed[n]) != nullptr;
}

void AtticPlankZone::onTriggerEnter(engine::Collider& other) {
    // Her body and her own trigger both enter: the planks come loose once.
    if (!other.gameObject().compareTag("hexla") || gameObject().destroyRequested()) return;
    const engine::Ref<engine::GameObject>* planks[3] = {&planka1, &planka2, &planka3};
    for (int n = 0; n < 3; ++n) {
        engine::GameObject* plank = planks[n]->get();
        if (!plank || !plankStillNailed(world(), n)) continue;
        if (auto* body = plank->getComponent<engine::RigidBody>()) body->setKinematic(false);
        plank->setTag("plankawalk");
        // At the plank: the zone goes at the end of this frame, and its sound would go with it.
        playAt(world(), taBortPlanka, plank->transform().position());
    }
    world().destroy(&gameObject());
}

void AtticPlankZone::describe(engine::ClassInfo<AtticPlankZone>& c) {
    FIELD(c, planka1);
    FIELD(c, planka2);
    FIELD(c, planka3);
    FIELD(c, taBortPlanka);
}

}  // namespace game
