/*
 * Chooses and plays step sounds and drives the head-bob clip. FirstPersonController writes
 * isWalking and the surface flags, HeadBobSwitch calls walk or stopwalk, and step reads those
 * flags when a sound is due. start binds bob and source, which the other methods play through.
 */
#include "game/player/Footsteps.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"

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
    // The hurt clip has priority: while it plays, walk neither starts nor stops a bob.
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

bool Footsteps::isCarpet(const engine::GameObject& floor) const {
    // Without this check a material with no name would match an unset carpetMaterial and count as
    // carpet.
    if (carpetMaterial.empty()) return false;
    auto* r = floor.getComponent<engine::MeshRenderer>();
    return r && r->materialCount() > 0 && r->sharedMaterial(0).name == carpetMaterial;
}

// The order decides ties: gravel and water beat the sticky steps, and the sticky steps beat
// carpet.
const std::vector<SoundClip>& Footsteps::stepClips() const {
    if (walkGrus) return footstepGrus;
    if (walkWater) return footstepWater;
    if (world().settings().getInt(keys::NightMareOnOff) == 1) return footstepConcreteSticky;
    if (walkCarpet && !footstepCarpet.empty()) return footstepCarpet;
    return footstepConcrete;
}

void Footsteps::step() {
    if (!isWalking) return;
    const auto& clips = stepClips();
    // An empty list is a scene error; it plays nothing rather than reading past the list.
    if (clips.empty()) return;
    // The draw must leave out its upper bound: three clips allow indices 0 to 2.
    const SoundClip& clip = clips[world().random().range(0, static_cast<int>(clips.size()))];
    source.playOneShot(clip);
}

void Footsteps::describe(engine::ClassInfo<Footsteps>& c) {
    FIELD(c, footstepConcrete);
    FIELD(c, footstepConcreteSticky);
    FIELD(c, footstepGrus);
    FIELD(c, footstepWater);
    FIELD(c, footstepCarpet);
    FIELD(c, carpetMaterial);
    FIELD(c, isWalking);
    FIELD(c, walkGrus);
    FIELD(c, walkWater);
    FIELD(c, walkCarpet);
    FIELD(c, headBob).plays({"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt"});
    FIELD(c, day2);
    FIELD(c, day3);
    METHOD(c, walk);
    METHOD(c, stopwalk);
    METHOD(c, step);
}

}  // namespace game
