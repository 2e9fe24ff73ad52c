#pragma once
// The thud of a knocked-out body on the floor ("ragdollFallSound"): each time its trigger
// meets a floor, its own audio source plays the clip once.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class BodyFallSound : public engine::Component {
public:
    SoundClip ObjectLjud;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<BodyFallSound>& c);

private:
    Source source_;
};

}  // namespace game
