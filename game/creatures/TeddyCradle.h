#pragma once
// The cradle that takes Hexla's teddy ("teddyInVagga", on the cradle's trigger). The teddy laid
// in it can no longer be picked up; Hexla is sent back to her start, the ghost is let out, and
// from then on the teddy stays: it is not brought home in the mornings. The teddy fades away
// (its colour's alpha falls 0.3 a second, about 3.3 s from full); when it is gone the ghost
// shows and "teddyInPlace" is stored as 1, which chooses the ending with the ghost at the front
// door. While Hexla holds the player caught, nothing is taken and the fade waits.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class MeshRenderer;
}  // namespace engine

namespace game {

class TeddyCradle : public engine::Component {
public:
    engine::Ref<engine::GameObject> oriska;        // the ghost, let out when the teddy is gone
    engine::Ref<engine::GameObject> teddyTexture;  // the teddy being faded
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> hexla;
    bool fadeDown = false;
    engine::Ref<engine::MeshRenderer> rend;  // the teddy's renderer
    engine::Ref<engine::Transform> HexlaStartPos;

    static constexpr float kFadeRate = 0.3f;  // alpha a second
    static constexpr const char* kTeddyShader = "Mobile/Transparent/Vertex Color";

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<TeddyCradle>& c);

private:
    std::string shader1;  // the transparent shader, found when it starts

    // ---- Hexla and the day
    bool playerCaught() const;
    void sendHexlaHome();
    void teddyLaidDown();
};

}  // namespace game
