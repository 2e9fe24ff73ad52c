#pragma once
// An object kept across scene loads; it holds a number that nothing reads.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class GameOverRecord : public engine::Component {
public:
    float GameOverScenes = 0;

    void awake() override;

    static void describe(engine::ClassInfo<GameOverRecord>& c);
};

}  // namespace game
