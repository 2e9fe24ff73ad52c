#pragma once
// The two zones that show the sauna's steam while the player is near it and take it away when
// the player walks off: "TriggerBastuOn" switches the steam on as the player comes in,
// "TriggerBastuOff" off.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SaunaSteamZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> bastuSteam;
    bool switchesOn = true;  // the member: "TriggerBastuOn" or "TriggerBastuOff"

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SaunaSteamZone>& c);
};

}  // namespace game
