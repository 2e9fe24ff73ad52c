#pragma once
// A collider of the plank bridge that the player walks through and everything else still meets.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlankPassage : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PlankPassage>& c);
};

}  // namespace game
