#pragma once
// Hexla's knocked-out body fading away: the ragdoll of an arrow, the car or the sauna
// ("RagdollFade") and the ragdoll a shot threw ("RagdollShotFade"), which differ only in the
// countdown of her return that they start. The body lies `fadeStartTime` (15 s on Extreme), then
// fades out in `timerCount` seconds, its small parts hidden; then it starts her return's
// countdown and is gone. A deadly fall or the spider's bite starts the fade at once.
//
// What fades is every renderer of `ragdollTexture` and of `Hair` and of what hangs under them:
// the body is made of parts, and each keeps its own material.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class MeshRenderer;
}  // namespace engine

namespace game {

class FadingBody : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController;
    bool ragdollFade = true;
    std::string shader1;  // no behaviour reads it
    std::string shader2;
    engine::Ref<engine::MeshRenderer> rend;
    engine::Ref<engine::GameObject> ragdollTexture;
    engine::Ref<engine::GameObject> Hair;
    engine::Ref<engine::GameObject> leg1Texture;
    engine::Ref<engine::GameObject> leg2Texture;
    engine::Ref<engine::GameObject> Eyes;
    engine::Ref<engine::GameObject> Tand;
    engine::Ref<engine::GameObject> Bat;
    float fadeStartTime = 0;
    float timerCount = 5;
    bool checkFadeEarly = true;  // no behaviour reads it

    static constexpr const char* kFadeShader = "Legacy Shaders/Transparent/VertexLit";
    static constexpr float kFadePerSecond = 0.2f;
    static constexpr float kExtremeWait = 15;

    bool afterShot = false;  // "RagdollShotFade": the countdown after a shot

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<FadingBody>& c);

private:
    engine::Routine waitToFade();
};

}  // namespace game
