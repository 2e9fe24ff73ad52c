#pragma once
// Pauses and resumes every sound of the game, sounds played at a point included.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class StopAllSound : public engine::Component {
public:
    void stopSounds();
    void startSounds();

    static void describe(engine::ClassInfo<StopAllSound>& c);
};

}  // namespace game
