#pragma once
// The graphics-quality dropdown of the settings panel, and the quality levels its stored
// entries stand for.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Dropdown;
class Text;
}  // namespace engine

namespace game {

// The quality dropdown's entries (low, medium, high): the stored "graphSettings" of each, and
// the engine level a stored value stands for (-1: leave the level).
inline constexpr int kGraphSettingsOfEntry[3] = {1, 0, 2};

int qualityLevelFor(int graphSettings);

// Puts the engine at a quality level, the expensive changes included.
void setQualityLevel(engine::World& w, int level);

class QualityDropdown : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdownOptions;
    engine::Ref<engine::GameObject> varningTextHigh, varningTextMedium;
    engine::Ref<engine::Text> QualityTextToBeFixed;

    void start() override;
    void SetQuality(int index);

    static void describe(engine::ClassInfo<QualityDropdown>& c);
};

}  // namespace game
