#pragma once
// A one-shot zone: the first time the player walks in it shows the hint that they must get out,
// lets the hint slide away, and removes itself.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SlidingHint;

class GetOutHintZone : public engine::Component {
public:
    engine::Ref<SlidingHint> needToGetOutText;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<GetOutHintZone>& c);

private:
    bool used_ = false;  // the zone goes at the end of the frame; a second entry before then is ignored
};

}  // namespace game
