#pragma once
// The car's loose bumper: when the player walks into it, it drops off the car and is gone half a
// minute later.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class LooseBumper : public engine::Component {
public:
    static constexpr float kGoneSeconds = 30;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<LooseBumper>& c);
};

}  // namespace game
