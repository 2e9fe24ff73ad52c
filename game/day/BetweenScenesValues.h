#pragma once
// An object that survives scene loads. It has no single-instance rule and holds three flags
// shared by every copy, which nothing reads or writes.

#include "engine/core/component.h"
#include "engine/scene/registry.h"

namespace game {

class BetweenScenesValues : public engine::Component {
public:
    static inline bool difficultyEasy = false;
    static inline bool difficultyMedium = false;
    static inline bool difficultyHard = false;

    void awake() override;

    static void describe(engine::ClassInfo<BetweenScenesValues>&) {}
};

}  // namespace game
