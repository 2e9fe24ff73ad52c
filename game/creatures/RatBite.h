#pragma once
// A rat's bite zone ("ratBite"). The player touching it is bitten: the view jolts, the stuck
// overlay shows, a noise is left where the rat is, and the rat squeaks and runs. An arrow or
// Hexla touching it only makes the rat squeak and run. Every entry acts again.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class Rat;

class RatBite : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerAnim;   // the player's camera, with "playerHurt"
    engine::Ref<engine::GameObject> noiseobject;  // template of the noise a bite leaves
    engine::Ref<engine::Transform> noiseDropPoint;
    engine::Ref<engine::GameObject> gameController;  // carries the hurt overlays
    engine::Ref<Rat> ratController;
    SoundClip ratNoise;
    SoundClip ratNoise2;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<RatBite>& c);
};

}  // namespace game
