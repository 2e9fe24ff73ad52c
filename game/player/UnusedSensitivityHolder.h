#pragma once
// Kept across loads and nothing else.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class UnusedSensitivityHolder : public engine::Component {
public:
    static inline float sliderValue = 0;  // shared by all; nothing reads or writes it

    void awake() override;

    static void describe(engine::ClassInfo<UnusedSensitivityHolder>& c);
};

}  // namespace game
