#pragma once
// The settings panel of the menu: the difficulty dropdown. Every choice of the panel (this
// dropdown, its captions, the darker-house, extra-lock, nightmare and music toggles and the
// graphics-quality dropdown) goes to the settings store at once; the house reads the keys when it
// needs them. Choosing Extreme forces darker and extra locks on and locks both toggles, without
// storing either.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Dropdown;
class Text;
}  // namespace engine

namespace game {

// One entry of the difficulty dropdown, in its order (Extreme, Hard, Normal, Easy, Practice).
struct DifficultyEntry {
    int diffData;      // stored "DiffData"
    int fogOnExtreme;  // stored "fogOnExtreme"
};

inline constexpr DifficultyEntry kDifficultyEntries[5] = {{3, 1}, {2, 0}, {0, 0}, {1, 0}, {4, 0}};

// The dropdown entry that shows a stored "DiffData", or -1 for a value that is not a difficulty.
int difficultyEntryFor(int diffData);

class DifficultyDropdown : public engine::Component {
public:
    bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false;
    engine::Ref<engine::Text> LabelToBeFixed;
    bool practiseModeOn = false;
    engine::Ref<engine::Dropdown> dropdownOptions;

    void start() override;
    void diffOptions();

    static void describe(engine::ClassInfo<DifficultyDropdown>& c);
};

}  // namespace game
