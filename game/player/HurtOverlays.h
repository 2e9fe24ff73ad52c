#pragma once
// The three full-screen blood overlays of a hurt player: stuck (a trap, a rat, a blast, a fall),
// hit (Hexla's blow) and bitten (the spider). Others call the three operations; each shows its
// overlay at full opacity for 3 s and then lets it fade out over 0.8 s.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class HurtOverlays : public engine::Component {
public:
    engine::Ref<engine::Image> bloodScreen;
    engine::Ref<engine::Image> bloodScreenHit;
    engine::Ref<engine::Image> bloodScreenBiten;
    engine::Ref<engine::GameObject> bloodScreenTexture;
    engine::Ref<engine::GameObject> bloodScreenHitTexture;
    engine::Ref<engine::GameObject> bloodScreenBitenTexture;
    bool bloodON = false;
    bool bloodHitON = false;
    bool bloodBitenON = false;

    static constexpr float kShownFor = 3.0f;
    static constexpr float kFadeTime = 0.8f;
    static constexpr float kHitDelay = 0.8f;

    void playerStuck();
    void playerHit();
    void playerBiten();
    engine::Routine stuckTimer();
    engine::Routine hitTimer();
    engine::Routine bitenTimer();

    void update(float dt) override;

    static void describe(engine::ClassInfo<HurtOverlays>& c);
};

}  // namespace game
