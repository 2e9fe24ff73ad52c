#include "engine/anim/anim_module.h"

#include "engine/anim/follow.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace engine {

void AnimationSystem::animate(float dt) {
    // At a time scale of 0 nothing advances: no time, no events, no fades.
    if (dt <= 0) return;
    animations_.compact([](Animation* a) -> int& { return a->activeSlot; });
    animators_.compact([](Animator* a) -> int& { return a->activeSlot; });
    // Components enabled by an event during this walk wait for the next frame.
    size_t n = animations_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animation* a = animations_[i]) a->advance(dt);
    n = animators_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->advance(dt);
}

void registerAnimClasses(Registry& r) {
    r.add<Animation>();
    r.add<Animator>();
    r.add<Follow>();
}

void installAnim(World& w, Project* project) {
    w.addSystem<AnimationSystem>();
    if (!project) return;
    auto library = std::make_shared<ClipLibrary>(project->dir() / "clips");
    // Problems in the clip files are reported once, when the project opens.
    for (auto& p : library->problems()) w.log().write(p);
    project->assets().addKind<AnimationClip>(
        [library](const std::string& name, std::string& error) { return library->find(name, error); });
}

}  // namespace engine
