#pragma once
// The spider's seven zones, one class: each tells the spider (`Spider`) what came in or went out.
//   spiderHuntPlayer   the first zone the player meets: it swaps itself for a larger one
//   spiderTrigger      a hunt zone: the player in it is hunted; leaving it makes the spider
//                      retreat to its back-off point
//   playerLeaveSpider  reaching it is leaving the hunt zone
//   SpiderBackoff      the back-off point: the spider waits there 7 s, then goes home
//   resetSpider        the nest: the spider is home, its first hunt zone on again
//   spiderFoodTrigger  the plate: the spider eats 10 s
//   spiderHitPlayer    the bite: the player touching it is bitten, and the day ends

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class AtticSpider;

class SpiderZone : public engine::Component {
public:
    enum class Kind { HuntStart, Hunt, Leave, BackOff, Nest, Food, Bite };

    engine::Ref<AtticSpider> Spider;
    engine::Ref<engine::GameObject> spiderbackOfPoint;
    engine::Ref<engine::GameObject> largeTrigger;
    engine::Ref<engine::GameObject> startTrigger;
    engine::Ref<engine::GameObject> SpiderTrigger1;
    engine::Ref<engine::GameObject> SpiderTrigger2;
    engine::Ref<engine::GameObject> Player;  // carries the capture sequences

    Kind kind() const { return kind_; }

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SpiderZone>& family);

private:
    Kind kind_ = Kind::Hunt;
    void bite();
};

}  // namespace game
