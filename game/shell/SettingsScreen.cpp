/*
 * Ties the widgets of the settings panel to integer keys in the settings store. Change handlers
 * write a key, and start, for some components also update, reads the keys back and sets the
 * widgets to match. A difficulty pick writes both DiffData and fogOnExtreme: DifficultyCaption
 * picks its caption and locks two toggles by them, and OptionToggle uses fogOnExtreme to tell a
 * forced toggle from a chosen one. The components share no pointers to each other, only these keys
 * and the toggles they refer to.
 */
#include "game/shell/SettingsScreen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

// Undoes the diffData column of kDifficultyEntries: a stored 3 gives entry 0 and a stored 0 gives
// entry 2. A change to that table's order or values needs the same change here.
int difficultyEntryFor(int diffData) {
    switch (diffData) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 0;
        case 4:
            return 4;
        default:
            return -1;
    }
}

// Entry and engine level share their numbers, so this undoes kGraphSettingsOfEntry: high is stored
// as 2 and gives level 2, low is stored as 1 and gives level 0.
int qualityLevelFor(int graphSettings) {
    switch (graphSettings) {
        case 0:
            return 1;
        case 1:
            return 0;
        case 2:
            return 2;
        default:
            return -1;
    }
}

namespace {

void setQualityLevel(engine::World& w, int level) {
    if (auto* r = w.system<engine::RenderSystem>()) r->setQualityLevel(level, true);
}

void shape(const engine::Ref<engine::Text>& t) {
    if (auto* text = t.get()) text->shapeText();
}

void setInteractable(const engine::Ref<engine::Toggle>& t, bool on) {
    if (auto* toggle = t.get()) toggle->interactable = on;
}

void setOn(const engine::Ref<engine::Toggle>& t, bool on) {
    if (auto* toggle = t.get()) toggle->setIsOn(on);
}

}  // namespace

// ---------------------------------------------------------------- difficulty

void DifficultyDropdown::start() {
    world().setTimeScale(1);
    int entry = difficultyEntryFor(world().settings().getInt(keys::DiffData));
    // A stored value that is no difficulty gives -1 and leaves the dropdown as it stands.
    if (auto* d = dropdownOptions.get(); d && entry >= 0) d->setValue(entry);
}

void DifficultyDropdown::diffOptions() {
    auto* d = dropdownOptions.get();
    if (!d) return;
    int entry = d->value();
    // The entry indexes the five-element table below, so anything outside 0 to 4 has to stop here,
    // before a flag or key changes.
    if (entry < 0 || entry > 4) return;
    // Listed in dropdown order, Extreme first, and not in the order of declaration, so that each
    // index matches its row in kDifficultyEntries.
    bool* flags[5] = {&extremeModeOn, &hardModeOn, &normalModeOn, &easyModeOn, &practiseModeOn};
    for (int i = 0; i < 5; ++i) *flags[i] = i == entry;
    auto& s = world().settings();
    // Both keys are written on each pick, so that leaving Extreme also lifts its hold: entry 0
    // stores 3 and 1, and a later pick of entry 3 stores 1 and 0.
    s.setInt(keys::DiffData, kDifficultyEntries[entry].diffData);
    s.setInt(keys::fogOnExtreme, kDifficultyEntries[entry].fogOnExtreme);
    shape(LabelToBeFixed);
}

void DifficultyDropdown::describe(engine::ClassInfo<DifficultyDropdown>& c) {
    FIELD(c, easyModeOn);
    FIELD(c, normalModeOn);
    FIELD(c, hardModeOn);
    FIELD(c, extremeModeOn);
    FIELD(c, LabelToBeFixed);
    FIELD(c, practiseModeOn);
    FIELD(c, dropdownOptions);
    METHOD(c, diffOptions);
}

// Locking switches both toggles on before it bars input. Unlocking only gives input back; the
// player's own choice returns through OptionToggle::showStored, which reads it from the store.
void DifficultyCaption::lockToggles(bool locked) {
    if (locked) {
        setOn(darkerToggle, true);
        setOn(extraLockToggle, true);
    }
    setInteractable(darkerToggle, !locked);
    setInteractable(extraLockToggle, !locked);
}

// The lock follows fogOnExtreme here but DiffData in update. diffOptions writes the two as a pair,
// with fogOnExtreme 1 only beside DiffData 3, so both give the same answer after a pick.
void DifficultyCaption::start() { lockToggles(world().settings().getInt(keys::fogOnExtreme) == 1); }

// Polls the stored difficulty each frame, so a pick in the dropdown changes the caption and the
// lock without a call between the two components.
void DifficultyCaption::update(float) {
    const engine::Ref<engine::GameObject>* shown = nullptr;
    switch (world().settings().getInt(keys::DiffData)) {
        case 0:
            shown = &diffNormalText;
            break;
        case 1:
            shown = &diffEasyText;
            break;
        case 2:
            shown = &diffHardText;
            break;
        case 3:
            shown = &diffExtremeText;
            break;
        case 4:
            shown = &diffPractiseText;
            break;
        default:
            // An unknown value leaves the captions and the lock in their last state.
            return;
    }
    // Compares the addresses of the members, not the objects they refer to, so one caption at most
    // is turned on even if some references are unset.
    for (auto* caption : {&diffEasyText, &diffHardText, &diffNormalText, &diffExtremeText, &diffPractiseText})
        setActive(*caption, caption == shown);
    lockToggles(shown == &diffExtremeText);
}

void DifficultyCaption::describe(engine::ClassInfo<DifficultyCaption>& c) {
    FIELD(c, diffEasyText);
    FIELD(c, diffHardText);
    FIELD(c, diffNormalText);
    FIELD(c, diffExtremeText);
    FIELD(c, diffPractiseText);
    FIELD(c, darkerToggle);
    FIELD(c, extraLockToggle);
}

// ---------------------------------------------------------------- the toggles

void OptionToggle::showStored() {
    // A stored 1 shows as on under any difficulty, but a stored 0 shows as off only while
    // fogOnExtreme is 0. Without that condition this would switch off, each frame, the toggle that
    // DifficultyCaption forces on under Extreme.
    auto& s = world().settings();
    int v = s.getInt(key);
    if (v == 1)
        setOn(m_Toggle, true);
    else if (v == 0 && s.getInt(keys::fogOnExtreme) == 0)
        setOn(m_Toggle, false);
}

void OptionToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    showStored();
}

void OptionToggle::update(float) { showStored(); }

// An on that arrives under Extreme may be the forced one, so it isn't stored. With 0 in the store,
// Extreme turns the toggle on, the 0 stays, and showStored turns it off again once fogOnExtreme is
// back at 0.
void OptionToggle::ToggleValueChanged(bool on) {
    auto& s = world().settings();
    if (!on)
        s.setInt(key, 0);
    else if (s.getInt(keys::fogOnExtreme) == 0)
        s.setInt(key, 1);
}

void OptionToggle::describe(engine::ClassInfo<OptionToggle>& family) {
    // One class serves both toggles; the configuration's only effect is the choice of key that the
    // shared code reads and writes.
    auto& fog = family.configuration("FogOnOff", [](OptionToggle& t) { t.key = keys::fogOnOff; });
    FIELD(fog, fogOnOff);
    auto& locks = family.configuration("LocksOnOff", [](OptionToggle& t) { t.key = keys::twoLocksOnOff; });
    FIELD(locks, twoLocksOnOff);
    for (auto* c : {&fog, &locks}) {
        FIELD(*c, m_Toggle);
        METHOD(*c, ToggleValueChanged);
    }
}

void NightmareToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    int v = world().settings().getInt(keys::NightMareOnOff);
    if (v == 0 || v == 1) {
        setOn(m_Toggle, v == 1);
        setActive(extraScaryText, v == 1);
    }
}

// The store decides what shows: toggle and text are set from the key each frame, so a change lasts
// only if it is written there, as ToggleValueChanged does.
void NightmareToggle::update(float) {
    bool on = world().settings().getInt(keys::NightMareOnOff) != 0;
    setOn(m_Toggle, on);
    setActive(extraScaryText, on);
}

void NightmareToggle::ToggleValueChanged(bool on) {
    world().settings().setInt(keys::NightMareOnOff, on ? 1 : 0);
    setActive(extraScaryText, on);
}

void NightmareToggle::describe(engine::ClassInfo<NightmareToggle>& c) {
    FIELD(c, NightmareOnOff);
    FIELD(c, extraScaryText);
    FIELD(c, m_Toggle);
    METHOD(c, ToggleValueChanged);
}

void MusicToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    int v = world().settings().getInt(keys::musikOnOff);
    // Inverted to match the handler: a stored 0 shows as on and a stored 1 as off.
    if (v == 0 || v == 1) setOn(m_Toggle, v == 0);
}

void MusicToggle::ToggleValueChanged(bool on) {
    // The music key is the other way round: 0 plays.
    world().settings().setInt(keys::musikOnOff, on ? 0 : 1);
    Source music(musicHolder.get());
    if (on)
        music.play();
    else
        music.stop();
}

void MusicToggle::describe(engine::ClassInfo<MusicToggle>& c) {
    FIELD(c, m_Toggle);
    FIELD(c, musicHolder);
    METHOD(c, ToggleValueChanged);
}

// ---------------------------------------------------------------- quality

void QualityDropdown::start() {
    auto& s = world().settings();
    // The panel always opens on medium, and medium is the stored choice until the player picks.
    s.setInt(keys::graphSettings, 0);
    int stored = s.getInt(keys::graphSettings);
    int entry = stored == 1 ? 0 : stored == 2 ? 2 : 1;
    // The notifying setter is avoided because the entry shown here is not a pick by the player.
    if (auto* d = dropdownOptions.get()) d->setValueWithoutNotify(entry);
    setActive(varningTextMedium, entry == 1);
    setActive(varningTextHigh, entry == 2);
}

void QualityDropdown::SetQuality(int index) {
    setQualityLevel(world(), index);
    // Keeps the index inside the three-element table; outside it, neither the stored choice nor
    // the warning texts change.
    if (index < 0 || index > 2) return;
    world().settings().setInt(keys::graphSettings, kGraphSettingsOfEntry[index]);
    setActive(varningTextMedium, index == 1);
    setActive(varningTextHigh, index == 2);
    shape(QualityTextToBeFixed);
}

void QualityDropdown::describe(engine::ClassInfo<QualityDropdown>& c) {
    FIELD(c, dropdownOptions);
    FIELD(c, varningTextHigh);
    FIELD(c, varningTextMedium);
    FIELD(c, QualityTextToBeFixed);
    METHOD(c, SetQuality);
}

void QualityApplier::start() {
    int level = qualityLevelFor(world().settings().getInt(keys::graphSettings));
    // Skips the -1 that stands for a stored value without a level.
    if (level >= 0) setQualityLevel(world(), level);
}

void QualityApplier::describe(engine::ClassInfo<QualityApplier>&) {}

void ArabicLabelShaper::start() {
    // Without a text on the object there is nothing to shape, and start does nothing.
    if (auto* t = gameObject().getComponent<engine::Text>()) t->shapeText();
}

void ArabicLabelShaper::describe(engine::ClassInfo<ArabicLabelShaper>&) {}

}  // namespace game
