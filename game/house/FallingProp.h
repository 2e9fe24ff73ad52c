#pragma once
// The falling props: a trigger that moves with a loose prop (a candlestick, a plate, a picture, a
// box, a plank) raises a noise alert when the prop hits the floor, plays the prop's sound, swaps
// the noise marker (both through Hexla's verbs) and then lets the prop settle, so that the furniture reset can find it
// by its
// "(Clone)" name. The ten members differ only in their surfaces, their repeat guard, their sound
// and what follows the swap, so FallingProp serves them all; each member is a configuration.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Registry;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class FallingProp : public engine::Component {
public:
    enum class Kind {
        objectFallFloor,
        ljusstakeFallFloar,
        ObjectFallFloorDestroys,
        objectSoundAndDestroys,
        ObjectFallFloorMultiple,
        KartongMakeSound,
        PlanksMakesSound,
        objectsFallFloorTavla,
        noiceObjectFalls,
        HandObjectFalls,
    };

    engine::Ref<ChaseRecord> Hexla;               // "HexlaParent", found at start
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    SoundClip ObjectLjud;
    SoundList ObjectLjudList;  // the picture's clips (its scene field is also "ObjectLjud")
    bool touchGround = false;
    bool haveMakedSound = false;
    bool notMore = false;
    engine::Ref<engine::Transform> objectResetPos;  // "ObjectResetPoint", found at start

    Kind kind = Kind::objectFallFloor;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Routine contact();
    engine::Routine HaveMakedSound();
    engine::Routine destroy();
    // Appends "(Clone)" to the prop's name once.
    void nameIt();

    // Registers each member under its own scene name.
    static void describe(engine::ClassInfo<FallingProp>& c);

private:
    void settle();
    void ownTriggerOff();
    bool settledName_ = false;
};

}  // namespace game
