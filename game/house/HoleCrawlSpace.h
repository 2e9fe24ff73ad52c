#pragma once
// A hole the player crawls into: every physics step inside, the player is out of Hexla's sight
// and cannot stand up (so that nothing else clearing her flags lets her see in); crawling out
// gives the crouch button back.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class HoleCrawlSpace : public engine::Component {
public:
    engine::Ref<ChaseRecord> hexla;
    engine::Ref<engine::GameObject> crouchButton;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<HoleCrawlSpace>& c);
};

}  // namespace game
