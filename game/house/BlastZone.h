#pragma once
// The gas can's blast, live for its first second: the first of Hexla and the player to be in
// it is hit. Hexla is knocked out as by a shot; the player dies in the blast, with the stuck
// overlay. Anything else in it changes nothing and leaves the blast live.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;
class HurtOverlays;

class BlastZone : public engine::Component {
public:
    engine::Ref<ChaseRecord> Hexla;            // "HexlaParent", found at start
    engine::Ref<HurtOverlays> gameController;  // "GameController", found at start
    bool hexlaHit = false;                     // spent: hit someone, or its second is over

    static constexpr float kLiveFor = 1;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine liveTime();

    static void describe(engine::ClassInfo<BlastZone>& c);

private:
    void findParts();
};

}  // namespace game
