/*
 * Picks one of three volume paths each frame: a fall after a catch, a fall after `hexlaDead`, or
 * the normal rise and fall by the fader. The catch is tested first, so `hexlaDead` waits until
 * that fall has ended.
 */
#include "game/music/NightmareHuntMusic.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void NightmareHuntMusic::start() { source.bind(&gameObject()); }

// Clears `startFade` as well, so an old request is not still standing when update() returns to
// riseOrFall.
void NightmareHuntMusic::endMusic() {
    startFade = false;
    fader::set(source, 0);
    source.stop();
    playerCaught = false;
}

void NightmareHuntMusic::update(float dt) {
    const Source& o = source;
    if (playerCaught) {
        musicOn = false;
        startMusic = false;
        if (hexlaSmackPlayer) {
            // The rate is 21 times that of the plain catch below, for a nearly abrupt cut.
            if (fader::move(o, -1.05f, dt) == 0) {
                endMusic();
                hexlaSmackPlayer = false;
            }
        } else if (fader::move(o, -0.05f, dt) == 0) {
            endMusic();
        }
    } else if (!hexlaDead) {
        fader::riseOrFall(o, startFade, musicOn, startMusic, kFull, dt);
    } else {
        musicOn = false;
        startMusic = false;
        if (fader::move(o, -0.05f, dt) == 0) {
            endMusic();
            hexlaDead = false;
        }
    }
}

void NightmareHuntMusic::describe(engine::ClassInfo<NightmareHuntMusic>& c) {
    FIELD(c, playerCaught);
    FIELD(c, hexlaSmackPlayer);
    FIELD(c, hexlaDead);
    FIELD(c, startFade);
    FIELD(c, musicOn);
    FIELD(c, startMusic);
    FIELD(c, stopMusic);
    FIELD(c, volume);
}

}  // namespace game
