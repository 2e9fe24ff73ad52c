#pragma once
// A door of the follower's wardrobe, left ("IfgarderobDoorOpens", door V) or right
// ("IfHgarderobDoorOpens", door H). Whatever plays its open clip while the doors are shut (the
// wardrobe's door button, the follower figure), the door opens the other one too, untags both,
// gives the player the speed to get away, tells the figure the player no longer hides and takes
// the door button away. Each door does this once per closing; only the left one sounds.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FirstPersonController;
class FollowerFigure;

class WardrobeDoor : public engine::Component {
public:
    engine::Ref<engine::GameObject> otherDoor;  // "gardeDoorH" on door V, "gardeDoorV" on door H
    engine::Ref<engine::GameObject> doorButton;
    engine::Ref<FollowerFigure> nos;
    engine::Ref<engine::GameObject> doorV;
    engine::Ref<engine::GameObject> doorH;
    bool doorsClosed = true;
    engine::Ref<FirstPersonController> player;
    SoundClip gardeDoorsOpen;  // door V only

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<WardrobeDoor>& family);

private:
    bool left_ = true;  // door V
    Clips clips_;
};

}  // namespace game
