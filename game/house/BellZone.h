#pragma once
// The zone under the bell: each time the player walks in, the bell rings and Hexla hears it (the
// noise alert, her search clock kept) and the marker is swapped in its keep form at the zone.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;
class BellRinger;

class BellZone : public engine::Component {
public:
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<BellRinger> ljudHolder;           // the bell

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<BellZone>& c);
};

}  // namespace game
