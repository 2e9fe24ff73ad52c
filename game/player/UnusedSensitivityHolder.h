#pragma once
// Kept across loads and nothing else: the sensitivity the scene gives it is shared by all its
// copies and nothing reads or writes it, so it is not kept.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class UnusedSensitivityHolder : public engine::Component {
public:
    void awake() override;

    static void describe(engine::ClassInfo<UnusedSensitivityHolder>& c);
};

}  // namespace game
