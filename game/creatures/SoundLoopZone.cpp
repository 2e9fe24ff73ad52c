#include "game/creatures/SoundLoopZone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void SoundLoopZone::start() {
    loopSource = gameObject().getComponent<engine::AudioSource>();
    if (engine::AudioSource* s = loopSource.get()) {
        s->clip = soundClip;
        s->loop = true;
    }
}

void SoundLoopZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    engine::AudioSource* s = loopSource.get();
    // The flag alone would keep the zone silent for good once its loop was stopped from outside
    // (the end of the day stops it) or the player left it without an exit (hidden, put to bed):
    // it counts only while the loop still sounds.
    if (isPlaying && s && s->isPlaying()) return;
    if (s) s->play();
    isPlaying = true;
}

void SoundLoopZone::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::AudioSource* s = loopSource.get()) s->stop();
    isPlaying = false;
}

void SoundLoopZone::describe(engine::ClassInfo<SoundLoopZone>& c) {
    FIELD(c, soundClip);
    FIELD(c, loopSource).optional();
    FIELD(c, isPlaying);
}

}  // namespace game
