/*
 * Makes its object a child of whatever it touches, provided that object bears one of two exact
 * names. Contact with anything else leaves the parent alone.
 */
#include "game/house/DrawerRider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void DrawerRider::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.name() == "ByroLoda" || o.name() == "Loda") transform().setParent(&o.transform(), true);
}

void DrawerRider::describe(engine::ClassInfo<DrawerRider>&) {}

}  // namespace game
