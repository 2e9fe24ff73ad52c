#include "game/player/Footsteps.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/shell/settings_keys.h"

namespace game {

std::string_view Footsteps::headBobClip(bool d2, bool d3) {
    if (d2) return "HeadBobAnimation2";
    if (d3) return "HeadBobAnimation3";
    return "HeadBobAnimation";
}

void Footsteps::start() {
    bob.bind(headBob.get());
    source.bind(&gameObject());
}

void Footsteps::walk() {
    if (bob.isPlaying("playerHurt")) return;
    if (isWalking)
        bob.play(headBobClip(day2, day3));
    else
        bob.stop(headBobClip(day2, day3));
}

void Footsteps::stopwalk() {
    source.stop();
    bob.stop(headBobClip(day2, day3));
}

const std::vector<SoundClip>& Footsteps::stepClips() const {
    if (walkGrus) return footstepGrus;
    if (walkWater) return footstepWater;
    if (world().settings().getInt(keys::NightMareOnOff) == 1) return footstepConcreteSticky;
    return footstepConcrete;
}

void Footsteps::step() {
    if (!isWalking) return;
    const auto& clips = stepClips();
    // An empty list is a scene error; it plays nothing rather than reading past the list.
    if (clips.empty()) return;
    const SoundClip& clip = clips[world().random().range(0, static_cast<int>(clips.size()))];
    source.playOneShot(clip);
}

void Footsteps::describe(engine::ClassInfo<Footsteps>& c) {
    c.field("footstepConcrete", &Footsteps::footstepConcrete)
        .field("footstepConcreteSticky", &Footsteps::footstepConcreteSticky)
        .field("footstepGrus", &Footsteps::footstepGrus)
        .field("footstepWater", &Footsteps::footstepWater)
        .field("isWalking", &Footsteps::isWalking)
        .field("walkGrus", &Footsteps::walkGrus)
        .field("walkWater", &Footsteps::walkWater)
        .field("headBob", &Footsteps::headBob)
        .field("day2", &Footsteps::day2)
        .field("day3", &Footsteps::day3)
        .method("walk", &Footsteps::walk)
        .method("stopwalk", &Footsteps::stopwalk)
        .method("step", &Footsteps::step);
}

}  // namespace game
