#pragma once
// A second hunt-music holder that also ducks the house music while it plays. The scene drives it
// through `momHunt`, `playMusic` and the clip operations.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class HouseMusic;

class FadeHuntMusic : public engine::Component {
public:
    SoundClip huntingMusic, fightOriskaMusic, headHuntMusic, bookMusic;
    float volume = 0;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunt = false;
    bool stopFade = false;
    engine::Ref<HouseMusic> musicHolder;

    void start() override;
    void update(float dt) override;

    // Each only chooses the clip that the next start of the source plays.
    void fightOriska();
    void NotfightOriska();
    void headHuntStarts();
    void bookMusicStarts();

    static void describe(engine::ClassInfo<FadeHuntMusic>& c);

private:
    Source source;
    void setHouseMusicDucked(bool on);
};

}  // namespace game
