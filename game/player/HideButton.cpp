/*
 * Toggles the player between the world and a hiding place. start hooks OnButtonClick to the
 * button, and a click that is let through runs hide or leave according to PlayerHiding. Both take
 * what differs between places from the kMembers row that member_ selects. Both also switch the
 * player, the view, the controls, the sprite and the place reported to ChaseRecord, so a change to
 * one usually needs its counterpart in the other.
 */
#include "game/player/HideButton.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/hexla_verbs.h"
#include "game/common/items_verbs.h"
#include "game/sounds/SoundEffects.h"

namespace game {

namespace {

using Place = ChaseRecord::HidingPlace;

// What one member of the family does differently: the view's angles while hiding, the place it
// tells Hexla, the sounds in and out and the way the player faces on leaving.
struct Member {
    const char* name;
    // Decides whether hide and leave turn coffinLock, and in describe which fields and scene key
    // the configuration gets.
    bool coffin;
    Place place;
    engine::Vec3 viewAngles;
    engine::Vec3 leaveAngles;
    void (SoundEffects::*in)();
    void (SoundEffects::*out)();
};

// Rows are found by index, and describe registers one configuration for each, so a new row also
// registers its button. Row 0, bedButton, turns the view to -90 while hiding and the player to 90
// on leaving.
constexpr Member kMembers[] = {
    {"bedButton", false, Place::UnderBed1, {0, -90, 0}, {0, 90, 0}, &SoundEffects::underBed, &SoundEffects::fromBed},
    {"bedButton2", false, Place::UnderBed2, {0, -90, 0}, {0, 0, 0}, &SoundEffects::underBed, &SoundEffects::fromBed},
    {"bedButton3", false, Place::UnderBed3, {0, -90, 0}, {0, -90, 0}, &SoundEffects::underBed, &SoundEffects::fromBed},
    {"coffinButton", true, Place::Coffin, {0, -180, 0}, {0, 0, 0}, &SoundEffects::CoffinIn, &SoundEffects::CoffinUt},
    {"coffinButtonBackyard",
     true,
     Place::BackyardCoffin,
     {0, -180, 0},
     {0, 0, 0},
     &SoundEffects::CoffinIn,
     &SoundEffects::CoffinUt},
};

void setLocalAngles(const engine::Ref<engine::GameObject>& o, engine::Vec3 angles) {
    if (engine::GameObject* g = o.get()) g->transform().setLocalEulerAngles(angles);
}

}  // namespace

void HideButton::start() {
    if (engine::Image* img = button.get()) img->sprite = hideTexture;
    // Overrides a loaded value, since PlayerHiding is also a registered field; the first click
    // then hides.
    PlayerHiding = false;
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void HideButton::OnButtonClick() {
    // Once she has the player, hiding (or leaving) would switch the player off under the
    // capture, whose routine runs on the player and would end with the day never over.
    if (ChaseRecord* ai = on<ChaseRecord>(hexla); ai && ai->holdsPlayerCaught()) return;
    if (PlayerHiding)
        leave();
    else
        hide();
}

void HideButton::hide() {
    const Member& m = kMembers[member_];
    setActive(player, false);
    PlayerHiding = true;
    setActive(hidingView, true);
    setLocalAngles(underBedCam, m.viewAngles);
    if (m.coffin) setLocalAngles(coffinLock, {lockRotXNer, 0, 0});
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerHidesIn(m.place, true);
    for (auto* o : {&joystick, &crouchButton, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder,
                    &dropButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
        setActive(*o, false);
    // The row holds a pointer to a SoundEffects method, so no branch on the kind of place is
    // needed here.
    if (SoundEffects* sounds = on<SoundEffects>(soundHolder)) (sounds->*m.in)();
    if (engine::Image* img = button.get()) img->sprite = UnhideTexture;
}

void HideButton::leave() {
    const Member& m = kMembers[member_];
    setActive(hidingView, false);
    if (engine::GameObject* p = player.get()) {
        // The move comes before setActive so that the player does not become active at its old
        // spot. With playerPosition unset it returns where it was switched off.
        if (engine::GameObject* at = playerPosition.get()) p->transform().setPosition(at->transform().position());
        p->setActive(true);
        p->transform().setLocalEulerAngles(m.leaveAngles);
    }
    if (m.coffin) setLocalAngles(coffinLock, {lockRotXUpp, 0, 0});
    PlayerHiding = false;
    // The same row as in hide, so this false names the place that hide reported with true.
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerHidesIn(m.place, false);
    // The ray buttons and the crosshair come back when their own rays show them.
    for (auto* o :
         {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder})
        setActive(*o, true);
    // The spray controls have just come back, so sound, particles and spraying are stopped here
    // and the player does not come out spraying.
    setActive(spraySoundholder, false);
    setActive(sprayParticle, false);
    if (SprayButton* spray = on<SprayButton>(sprayButton)) spray->stopSpraying();
    if (SoundEffects* sounds = on<SoundEffects>(soundHolder)) (sounds->*m.out)();
    if (engine::Image* img = button.get()) img->sprite = hideTexture;
}

void HideButton::describe(engine::ClassInfo<HideButton>& family) {
    for (int i = 0; i < static_cast<int>(std::size(kMembers)); ++i) {
        const Member& m = kMembers[i];
        // The index is captured by value, so each configuration keeps its own row after the loop
        // moves on.
        auto& c = family.configuration(m.name, [i](HideButton& b) { b.member_ = i; });
        FIELD(c, player);
        FIELD(c, hexla);
        // One field serves both kinds under different scene keys, so hide and leave need not tell
        // them apart.
        c.field(m.coffin ? "inCoffin" : "underBed", &HideButton::hidingView);
        FIELD(c, underBedCam);
        if (m.coffin) FIELD(c, coffinLock);
        FIELD(c, playerPosition);
        FIELD(c, PlayerHiding);
        FIELD(c, joystick);
        FIELD(c, crouchButton);
        FIELD(c, soundHolder);
        FIELD(c, dropButtonHolder);
        FIELD(c, shootButtonHolder);
        FIELD(c, shootGunButtonHolder).optional();
        FIELD(c, sprayButtonHolder).optional();
        FIELD(c, spraySoundholder).optional();
        FIELD(c, sprayParticle).optional();
        FIELD(c, sprayButton).optional();
        FIELD(c, pickupButton);
        FIELD(c, openDoorButton);
        FIELD(c, mittenRing);
        FIELD(c, hideTexture);
        FIELD(c, UnhideTexture);
        FIELD(c, button);
        FIELD(c, btn1);
        if (m.coffin) {
            FIELD(c, lockRotXNer);
            FIELD(c, lockRotXUpp);
        }
        METHOD(c, OnButtonClick);
    }
}

}  // namespace game
