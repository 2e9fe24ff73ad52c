#pragma once
// The freeze trap: an item the player carries and puts down. Lying on the floor (or gravel) it
// is armed and shows green; the first of Hexla, the player or the spider to step on it sets it
// off: Hexla is frozen (a knock-out), the player freezes for 10 s (PlayerFreeze), the spider only
// springs it. It hisses steam for 3.5 s and can then be picked up again; it arms anew only once
// it is put down again. While a capture is under way it sets off for nobody.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChaseRecord;
class PlayerFreeze;

class FreezeTrap : public engine::Component {
public:
    engine::Ref<engine::GameObject> spawnObject;  // the noise-marker template
    engine::Ref<ChaseRecord> Hexla;               // "HexlaParent", found at start
    engine::Ref<PlayerFreeze> gameController;     // "GameController", found at start
    bool trapActivated = false;
    engine::Ref<engine::ParticleSystem> steam;
    SpriteRef red;                           // disarmed
    SpriteRef green;                         // armed
    engine::Ref<engine::MeshRenderer> rend;  // its own, taken at start
    SoundClip freezeSound;

    static constexpr float kSteamTime = 3.5f;
    static constexpr const char* kPickableTag = "freezetrap";

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine timer();

    static void describe(engine::ClassInfo<FreezeTrap>& c);

private:
    void showTexture(const SpriteRef& texture);
    void setOff();
};

}  // namespace game
