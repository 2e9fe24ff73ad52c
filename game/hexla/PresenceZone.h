#pragma once
// A zone that only notes whether the player is inside it ("turnOffHeyes"); nothing else reads
// its flag.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PresenceZone : public engine::Component {
public:
    bool Onvinden = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PresenceZone>& c);
};

}  // namespace game
