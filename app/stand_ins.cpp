/*
 * Adds the box, sphere and capsule collider classes to a registry, with the fields listed for
 * them, and leaves alone a name that the registry already knows.
 */
#include "app/stand_ins.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace app {

void registerMissingEngineClasses(engine::Registry& r) {
    using namespace engine;
    // The three checks are independent and see the registry as it stands at the time of the call:
    // when it holds just BoxCollider, the sphere and the capsule are still added.
    if (!r.find("BoxCollider"))
        r.add<BoxCollider>("BoxCollider")
            .field<bool>("isTrigger", &BoxCollider::isTrigger)
            .field<bool>("walkable", &BoxCollider::walkable)
            .field<Vec3>("center", &BoxCollider::center)
            .field("size", &BoxCollider::size);
    if (!r.find("SphereCollider"))
        r.add<SphereCollider>("SphereCollider")
            .field<bool>("isTrigger", &SphereCollider::isTrigger)
            .field<bool>("walkable", &SphereCollider::walkable)
            .field<Vec3>("center", &SphereCollider::center)
            .field("radius", &SphereCollider::radius);
    if (!r.find("CapsuleCollider"))
        r.add<CapsuleCollider>("CapsuleCollider")
            .field<bool>("isTrigger", &CapsuleCollider::isTrigger)
            .field<bool>("walkable", &CapsuleCollider::walkable)
            .field<Vec3>("center", &CapsuleCollider::center)
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
}

}  // namespace app
