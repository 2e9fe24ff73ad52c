#pragma once
// The well's stop zone: when the end of the rope reaches it, the bucket is up and the crank is
// done for good (it is untagged, so that no look finds it again, and its button goes).

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class WellCrank;
class WellCrankCreak;

class WellRopeStop : public engine::Component {
public:
    engine::Ref<WellCrank> vevaHolder;
    engine::Ref<engine::GameObject> vev;
    engine::Ref<engine::GameObject> vevButton;
    engine::Ref<WellCrankCreak> brunnsLjud;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<WellRopeStop>& c);
};

}  // namespace game
