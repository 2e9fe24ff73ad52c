#pragma once
// The animation module: advances every enabled Animation and Animator in the animation phase of
// the frame, and finds clips in assets/clips/.

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/active_list.h"
#include "engine/core/world.h"

namespace engine {

class Project;

class AnimationSystem : public Subsystem {
public:
    void animate(float dt) override;

    void add(Animation* a) { animations_.add(a, a->activeSlot); }
    void remove(Animation* a) { animations_.remove(a->activeSlot); }
    void addAnimator(Animator* a) { animators_.add(a, a->activeSlot); }
    void removeAnimator(Animator* a) { animators_.remove(a->activeSlot); }
    size_t activeCount() const { return animations_.size() + animators_.size(); }

private:
    ActiveList<Animation> animations_;
    ActiveList<Animator> animators_;
};

void registerAnimClasses(Registry& r);
// Adds the module to the world; with a project, clips are found in its clips/ folder.
void installAnim(World& w, Project* project);

}  // namespace engine
