#pragma once
// The zone inside the follower's wardrobe: stepping in shuts its two doors behind the player,
// shows the wardrobe's door button, slows the player and tells the follower figure that the
// player hides. Either door opening again undoes it (WardrobeDoor).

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

class WardrobeEntryZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> doorV;  // the left door, with its clips
    engine::Ref<engine::GameObject> doorH;  // the right door
    bool playerInLocker = false;
    engine::Ref<engine::GameObject> doorButton;
    engine::Ref<FollowerFigure> nos;
    engine::Ref<FirstPersonController> player;
    SoundClip gardeDoorsClose;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<WardrobeEntryZone>& c);
};

}  // namespace game
