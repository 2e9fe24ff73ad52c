#pragma once
// The climb through the living room's window, started by the use ray when the player stands in
// one of the window's zones. The climb is a short cut-scene: the player object leaves the world,
// the camera on the far side moves through the opening while the window opens and shuts, the
// ambience changes from the one side's to the other's, and the player stands outside (or inside)
// at the end. Hexla loses sight of the player as the climb begins.
//
// It must sit on an object that stays active (not on the player): the end of a climb runs as a
// routine of this component. The scene points `SoundIn` at the loop that the climb in leaves
// behind (the yard's) and `SoundOut` at the one the climb out leaves (the house's).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class BackgroundLoop;

class PlayerWindowController : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> window;      // its clip "WindowOpenClose"
    engine::Ref<engine::GameObject> camIndoor;   // "CamInToOut"
    engine::Ref<engine::GameObject> camOutdoor;  // "CamOutToIn"
    engine::Ref<engine::Transform> PlayerOutPos;
    engine::Ref<engine::Transform> PlayerInPos;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> holeCollider;  // fills the opening while the window stands open
    engine::Ref<BackgroundLoop> SoundOut;
    engine::Ref<BackgroundLoop> SoundIn;

    static constexpr float kInSeconds = 1.75f;
    static constexpr float kOutSeconds = 2.1f;

    void jumpIn();
    void jumpOut();
    engine::Routine playerSpawnInside();
    engine::Routine playerSpawnOutside();

    static void describe(engine::ClassInfo<PlayerWindowController>& c);

private:
    // What both ways begin with: out of her sight and out of the world, the far camera on.
    void beginClimb(const engine::Ref<engine::GameObject>& cam, const char* camClip);
    // What both ways end with, at the stand point facing `yaw`.
    void endClimb(const engine::Ref<engine::Transform>& at, float yaw, const engine::Ref<engine::GameObject>& cam);
};

}  // namespace game
