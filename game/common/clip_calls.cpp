/*
 * Forwards single calls to the Animation or AudioSource component of a given object. Each function
 * looks its component up anew through comp, so no state is kept between calls and no binding has
 * to come first. Clip names arrive as string views and are copied into a std::string for the
 * engine. When nothing is found, the queries answer with a neutral value and the commands do
 * nothing.
 */
#include "game/common/clip_calls.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game::calls {

namespace {
// Takes a const object yet returns a mutable component, so the readers and the writers share one
// lookup.
template <class T>
T* comp(const engine::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void animPlay(engine::GameObject* o, std::string_view clip) {
    if (auto* a = comp<engine::Animation>(o)) a->play(std::string(clip));
}
void animCrossFade(engine::GameObject* o, std::string_view clip) {
    auto* a = comp<engine::Animation>(o);
    // The state is looked up first, so a name without one never reaches crossFade; animPlay hands
    // its name on unchecked.
    if (a && a->state(std::string(clip))) a->crossFade(std::string(clip));
}
void animStop(engine::GameObject* o, std::string_view clip) {
    if (auto* a = comp<engine::Animation>(o)) a->stop(std::string(clip));
}
bool animIsPlaying(const engine::GameObject* o, std::string_view clip) {
    auto* a = comp<engine::Animation>(o);
    return a && a->isPlaying(std::string(clip));
}
void animSetSpeed(engine::GameObject* o, std::string_view clip, float speed) {
    if (auto* a = comp<engine::Animation>(o)) a->setSpeed(std::string(clip), speed);
}
float animSpeed(const engine::GameObject* o, std::string_view clip) {
    auto* a = comp<engine::Animation>(o);
    const engine::AnimationState* s = a ? a->state(std::string(clip)) : nullptr;
    // 1 leaves a caller that multiplies by the speed unaffected.
    return s ? s->speed : 1;
}

float audioVolume(const engine::GameObject* o) {
    auto* s = comp<engine::AudioSource>(o);
    return s ? s->volume() : 0;
}
void audioSetVolume(engine::GameObject* o, float volume) {
    if (auto* s = comp<engine::AudioSource>(o)) s->setVolume(volume);
}
void audioPlay(engine::GameObject* o) {
    if (auto* s = comp<engine::AudioSource>(o)) s->play();
}
void audioStop(engine::GameObject* o) {
    if (auto* s = comp<engine::AudioSource>(o)) s->stop();
}
bool audioIsPlaying(const engine::GameObject* o) {
    auto* s = comp<engine::AudioSource>(o);
    return s && s->isPlaying();
}
void audioSetClip(engine::GameObject* o, const Sound& clip) {
    // Stored even when unset, so an empty Sound replaces the clip the source had.
    if (auto* s = comp<engine::AudioSource>(o)) s->clip = clip;
}
void audioPlayOneShot(engine::GameObject* o, const Sound& clip) {
    auto* s = comp<engine::AudioSource>(o);
    if (s && clip) s->playOneShot(clip);
}

}  // namespace game::calls
