#pragma once
// Resets when a scene begins: "BackToMenu" (time scale 1, full volume), "LoadVideos" (full
// volume, sound unpaused) and "PlayVideoAds" (all three, after the first scene of the list).

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SceneStartReset : public engine::Component {
public:
    bool resetTimeScale = false, resetVolume = false, unpause = false, onlyFirstScene = false;

    void awake() override;
    void start() override;

    static void describe(engine::ClassInfo<SceneStartReset>& family);

private:
    void apply();
};

}  // namespace game
