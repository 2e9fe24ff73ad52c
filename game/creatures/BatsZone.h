#pragma once
// The zone where bats burst out as the player walks in: the follower figure (where the scene has
// one) is told where the player is, the bats and the next scare of the chain come on, and the
// zone is spent.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FollowerFigure;

class BatsZone : public engine::Component {
public:
    engine::Ref<FollowerFigure> NOS;  // the maniac; a house without one leaves it empty
    engine::Ref<engine::GameObject> nextTrigger;
    engine::Ref<engine::GameObject> bats;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<BatsZone>& c);
};

}  // namespace game
