#pragma once
// The holder of the look sensitivity across scene loads, one for the run: it takes the stored
// value as it starts and the slider's while the pause panel shows.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SensitivityHolder : public engine::Component {
public:
    float sliderValue = 0;

    void awake() override;
    void start() override;

    static void describe(engine::ClassInfo<SensitivityHolder>& c);
};

}  // namespace game
