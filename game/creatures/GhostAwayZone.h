#pragma once
// The zone that sends the ghost away ("deactivateOriska"): the player walking into it hides her
// and the zone goes. Entered before she was let out, it hides her while she is hidden already,
// and nothing hides her again once the cradle lets her out.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class GhostAwayZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> oriska;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<GhostAwayZone>& c);
};

}  // namespace game
