#pragma once
// A near-sight zone: where her eye may miss a player who is close (on the stairs, round a
// corner), a player near her who stays in the zone, or leaves it, counts as seen.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;

class NearSightZone : public engine::Component {
public:
    engine::Ref<EnemyAIHexla> hexla;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<NearSightZone>& c);
};

}  // namespace game
