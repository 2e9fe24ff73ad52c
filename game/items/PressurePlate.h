#pragma once
// The pressure plate that slides a steel door open while the player stands on it ("tryckplatta"):
// stepping on presses it (its click, the door's sliding sound) and stepping off lets it go. A
// weight left on it (`ironKlumpOnPlace`, set on the scene object) holds it pressed for good, and
// the player's steps no longer count.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SlidingDoor;
class PlatePuzzleProgress;

class PressurePlate : public engine::Component {
public:
    engine::Ref<SlidingDoor> slideDoor;
    bool ironKlumpOnPlace = false;
    engine::Ref<PlatePuzzleProgress> standOnPlatta;
    SoundClip tryckplattaLjud;
    engine::Ref<SlidingDoor> soundHolder;  // the door whose source plays the sliding sound

    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PressurePlate>& c);

private:
    void press(bool down);
};

}  // namespace game
