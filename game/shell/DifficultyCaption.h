#pragma once
// The caption under the difficulty dropdown: the text of the stored difficulty, and the darker
// and extra-lock toggles locked on while Extreme holds them.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Toggle;
}  // namespace engine

namespace game {

class DifficultyCaption : public engine::Component {
public:
    engine::Ref<engine::GameObject> diffEasyText, diffHardText, diffNormalText, diffExtremeText, diffPractiseText;
    engine::Ref<engine::Toggle> darkerToggle, extraLockToggle;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<DifficultyCaption>& c);

private:
    void lockToggles(bool locked);
};

}  // namespace game
