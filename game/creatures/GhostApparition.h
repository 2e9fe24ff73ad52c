#pragma once
// The ghost showing herself ("oriskaAppear", on the ghost): when her object first comes on she
// fades in for 5 s, out for 4, in for 5 and out for 3; then her mist stops, and 4 s later she is
// gone for good (21 s in all). The fade adds or takes 0.01 x `fadeSpeed` of alpha a second from
// her body and her hair; it is not held within 0..1, so her starting alpha and `fadeSpeed` say
// how clearly she shows.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class GhostApparition : public engine::Component {
public:
    bool OriskaAppear = false;  // the fading runs
    bool fadeUpDown = false;    // false: fading in; true: fading out
    float fadeSpeed = 0;
    engine::Ref<engine::GameObject> oriskaTexture;
    engine::Ref<engine::GameObject> oriskaHairTexture;
    engine::Ref<engine::GameObject> particleSys;  // her mist

    static constexpr float kRate = 0.01f;  // alpha a second, times fadeSpeed

    void start() override;
    void update(float dt) override;
    engine::Routine appear();

    static void describe(engine::ClassInfo<GhostApparition>& c);
};

}  // namespace game
