/*
 * Puts the time scale, volume and sound pause back as a scene begins, each behind its own flag.
 * The named configurations set the flags, and onlyFirstScene decides whether awake or start does
 * the work, so the two never both apply it.
 */
#include "game/shell/SceneStartReset.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void SceneStartReset::apply() {
    auto& w = world();
    if (resetTimeScale) w.setTimeScale(1);
    // The time scale is set outside this check, so it is reset even without an audio system.
    if (auto* audio = w.system<engine::Audio>()) {
        if (resetVolume) audio->setVolume(1);
        if (unpause) audio->setPaused(false);
    }
}

// The first scene's reset happens as it finishes loading, before anything of it starts.
void SceneStartReset::awake() {
    // With onlyFirstScene set, a scene index other than 0 resets nothing, as start skips it too.
    if (onlyFirstScene && world().sceneIndex() == 0) apply();
}

void SceneStartReset::start() {
    if (!onlyFirstScene) apply();
}

void SceneStartReset::describe(engine::ClassInfo<SceneStartReset>& family) {
    family.configuration("BackToMenu", [](SceneStartReset& r) {
        r.resetTimeScale = true;
        r.resetVolume = true;
    });
    family.configuration("LoadVideos", [](SceneStartReset& r) {
        r.resetVolume = true;
        r.unpause = true;
    });
    family.configuration("PlayVideoAds", [](SceneStartReset& r) {
        r.resetTimeScale = r.resetVolume = r.unpause = r.onlyFirstScene = true;
    });
}

}  // namespace game
