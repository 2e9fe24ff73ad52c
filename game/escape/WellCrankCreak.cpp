/*
 * Keeps an audio source in step with the PlayerVevar flag. Other components write the flag and
 * update reacts to it on a later pass, while vevar and vevarInte change the flag and the source
 * within the same call.
 */
#include "game/escape/WellCrankCreak.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/scene/registry.h"

namespace game {

void WellCrankCreak::start() { audioSource = gameObject().getComponent<engine::AudioSource>(); }

void WellCrankCreak::update(float) {
    engine::AudioSource* source = audioSource.get();
    // soundPlaying lets one hold start the clip once instead of restarting it every frame. It is
    // set even when there is no source.
    if (PlayerVevar && !soundPlaying) {
        soundPlaying = true;
        if (source) {
            source->clip = vevLjud;
            source->play();
        }
    } else if (!PlayerVevar) {
        // This branch runs on every update while the flag is down, so isPlaying limits stop to a
        // source that is sounding.
        if (source && source->isPlaying()) source->stop();
        soundPlaying = false;
    }
}

void WellCrankCreak::vevar() {
    if (PlayerVevar) return;
    PlayerVevar = true;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
        source->clip = vevLjud;
        source->play();
    }
}

void WellCrankCreak::vevarInte() {
    if (!PlayerVevar) return;
    PlayerVevar = false;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->stop();
}

void WellCrankCreak::describe(engine::ClassInfo<WellCrankCreak>& c) {
    FIELD(c, audioSource).optional();  // found when it starts
    FIELD(c, vevLjud);
    FIELD(c, PlayerVevar);
    FIELD(c, soundPlaying);
    METHOD(c, vevar);
    METHOD(c, vevarInte);
}

}  // namespace game
