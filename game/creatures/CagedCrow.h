#pragma once
// The caged crow. Declared here with the flags the use ray and the interaction ray write; the
// crow itself comes later.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CagedCrow : public engine::Component {
public:
    bool burdoorIsOpen = false;
    bool CrowStartEat = false;  // seed in the bowl: fly out and eat
    bool playerSteal = false;
    bool shootInBur = false;  // the cage door was shot open

    static void describe(engine::ClassInfo<CagedCrow>& c);
};

}  // namespace game
