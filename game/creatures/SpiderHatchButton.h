#pragma once
// The button over the spider's nest ("shootSpiderButton"). A shot (or an arrow) at it lets the
// hatch over the nest fall shut, once: a spider at home is shut in for good, its zones and
// points switched off; a spider out of its nest is shut out, given a new nest and start point
// in the room outside, and hunts. While the spider bites nothing happens and the button stays.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class AtticSpider;

class SpiderHatchButton : public engine::Component {
public:
    bool buttonShot = false;
    engine::Ref<engine::GameObject> luckaAnim;  // the hatch, with "SpiderLuckaClose" and a source
    engine::Ref<AtticSpider> spider;
    engine::Ref<engine::GameObject> spiderTrigger1;
    engine::Ref<engine::GameObject> spiderTrigger2;
    engine::Ref<engine::GameObject> leaveTrigger;
    engine::Ref<engine::GameObject> shootbutton;
    engine::Ref<engine::GameObject> foodPos;
    engine::Ref<engine::GameObject> spiderNestpos;
    engine::Ref<engine::GameObject> spiderStartpos;
    SoundClip luckaFaller;

    // Where the nest and the start point go when the spider is shut out, in their parents'
    // frames.
    static constexpr engine::Vec3 kShutOutNest{20.28f, 91.04f, -17.06f};
    static constexpr engine::Vec3 kShutOutStart{22.68f, 90.5774f, -9.64f};

    // Shot.
    void closeSpiderlucka();
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SpiderHatchButton>& c);

private:
    void close(bool byArrow);
    void shut();
};

}  // namespace game
