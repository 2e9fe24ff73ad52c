#pragma once
// Sends the maniac away to a fixed point when it walks into the zone ("teleportAwayTrigger"),
// without switching it off.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ManiacTeleportZone : public engine::Component {
public:
    engine::Ref<engine::Transform> teleportPointNOS;
    engine::Ref<engine::GameObject> NOS;  // the maniac

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<ManiacTeleportZone>& c);
};

}  // namespace game
