#pragma once
// The settings panel of the menu: the difficulty dropdown and its captions, the darker-house,
// extra-lock, nightmare and music toggles and the graphics-quality dropdown. Every choice goes
// to the settings store at once; the house reads the keys when it needs them. Choosing Extreme
// forces darker and extra locks on and locks both toggles, without storing either.
//
// Also here: the house's quality applier and the label shaper for Arabic captions.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Dropdown;
class Text;
class Toggle;
class World;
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

// The quality dropdown's entries (low, medium, high): the stored "graphSettings" of each, and
// the engine level a stored value stands for (-1: leave the level).
inline constexpr int kGraphSettingsOfEntry[3] = {1, 0, 2};
int qualityLevelFor(int graphSettings);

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

// "FogOnOff" (darker house, "fogOnOff") and "LocksOnOff" (extra locks, "twoLocksOnOff"): on stores
// 1 unless Extreme holds them, off stores 0.
class OptionToggle : public engine::Component {
public:
    const char* key = "fogOnOff";
    bool fogOnOff = false, twoLocksOnOff = false;  // not read
    engine::Ref<engine::Toggle> m_Toggle;

    void start() override;
    void update(float dt) override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<OptionToggle>& family);

private:
    void showStored();
};

class NightmareToggle : public engine::Component {
public:
    bool NightmareOnOff = false;  // not read
    engine::Ref<engine::GameObject> extraScaryText;
    engine::Ref<engine::Toggle> m_Toggle;

    void start() override;
    void update(float dt) override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<NightmareToggle>& c);
};

class MusicToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> musicHolder;

    void start() override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<MusicToggle>& c);
};

class QualityDropdown : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdownOptions;
    engine::Ref<engine::GameObject> varningTextHigh, varningTextMedium;
    engine::Ref<engine::Text> QualityTextToBeFixed;

    void start() override;
    void SetQuality(int index);

    static void describe(engine::ClassInfo<QualityDropdown>& c);
};

// In the house: the stored quality applied as the scene starts.
class QualityApplier : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<QualityApplier>& c);
};

// Shapes the label on its own object once, as it starts.
class ArabicLabelShaper : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<ArabicLabelShaper>& c);
};

}  // namespace game
