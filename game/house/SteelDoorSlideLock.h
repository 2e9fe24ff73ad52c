#pragma once
// The slide lock that holds the steel door ("SkjutplattaDoor"). A shotgun shot at it sets
// `doorUnlocked` (the shot's typed call); an arrow that flies into its trigger knocks it open
// too, once. Knocked open, its two parts slide away with their clips and sound, the steel door
// becomes an ordinary inner door for the use ray and Hexla, and the lock is gone a second later.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SteelDoorSlideLock : public engine::Component {
public:
    bool doorUnlocked = false;  // set by the shotgun's shot
    bool doorUnlockedArrow = false;
    engine::Ref<engine::GameObject> steelDoor;  // tagged "steeldoorLocked" in the scene
    engine::Ref<engine::GameObject> lockDel1;   // with "skjutPlatta"
    engine::Ref<engine::GameObject> lockDel2;   // with "skjutPlattaDel1"
    SoundClip unlockLjud;

    static constexpr float kGoneAfter = 1;

    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine ljudlength();

    static void describe(engine::ClassInfo<SteelDoorSlideLock>& c);

private:
    void unlock();
};

}  // namespace game
