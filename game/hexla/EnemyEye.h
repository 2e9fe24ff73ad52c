#pragma once
// Hexla's sight. Every frame it decides from the difficulty, the player's posture, a sight line
// and her view whether she sees the player, and writes `seePlayer` of her brain.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/common/hexla_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
class Camera;
}  // namespace engine

namespace game {

class EnemyAIHexla;
class CrouchButton;

class EnemyEye : public HexlaSight {
public:
    int layerMask = 1024;  // layer 10; inverted at start, so the sight line passes layer 10 only
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> cam;  // the camera on the eye's own object
    engine::Ref<EnemyAIHexla> hexla;
    float seeRange = 0;  // squared metres
    engine::Ref<CrouchButton> playerCrouch;

    // The squared sight range for a difficulty ("DiffData") and the player's posture.
    static float rangeFor(int difficulty, bool crouching, bool hiding);

    void start() override;
    void update(float dt) override;
    void setSeeRange(float squaredMetres) override { seeRange = squaredMetres; }

    static void describe(engine::ClassInfo<EnemyEye>& c);
};

}  // namespace game
