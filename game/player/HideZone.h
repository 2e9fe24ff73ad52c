#pragma once
// The zones that hide the player from Hexla while the player stands in them: "gardeTrigger" in a
// wardrobe and "closePrisonDoorSimple" at the cell shorten her sight; the hole zone "hideTrigger"
// also keeps her from seeing the player anew or catching the player there. Each holds its flag
// only while the player is inside: leaving clears it, even where another zone still holds the
// player.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class HideZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> hexla;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<HideZone>& family);

private:
    bool hole_ = false;  // the hole zone: held every step while the player stays
};

}  // namespace game
