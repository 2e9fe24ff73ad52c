#pragma once
// A sound played as a one-shot on the own source every time a collider of one tag enters the
// own trigger:
//   onlySound  ObjectLjud  on "golv" (a prop that only sounds on the floor; it raises no alert)
//   boxFall    boxLjud     on "Terrain" (the ground outside)
// One class, each name registered as a configuration of it.

#include <string>

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class TouchSound : public engine::Component {
public:
    SoundClip clip;
    std::string touchTag;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<TouchSound>& c);
};

}  // namespace game
