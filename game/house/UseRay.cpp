/*
 * Casts the ray in update, looks up the row for the tag it hits and acts on it in applyRow, which
 * passes rows with their own effect to specialRow and the window on to windowRow. Two flags tie
 * the rows together: openTheDoor is the pending press, and playSound marks it as used. Many
 * effects end by re-tagging the hit object, so the next frame's lookup lands on another row; the
 * sauna bar gets its new tag from a routine one second later. start must run before update, since
 * it builds the ray's mask.
 */
#include "game/house/UseRay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/common/hexla_verbs.h"
#include "game/common/items_verbs.h"
#include "game/creatures/CagedCrow.h"
#include "game/escape/FallenCarDoor.h"
#include "game/escape/GarageFrontSensor.h"
#include "game/house/PlayerWindowController.h"
#include "game/player/CrouchButton.h"
#include "game/player/HurtOverlays.h"

namespace game {

namespace {
using engine::GameObject;

void playOn(GameObject* o, const char* clip) { Clips(o).play(clip); }
// Does nothing on null, so callers can pass fields that a scene leaves empty.
void setActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// What a tag does. Door rows play their clip while a press is pending; locked rows rattle once
// per press; special rows have their own effect; clear rows hide the button and drop the press.
struct UseRay::Row {
    enum Kind { Door, Locked, Special, Clear };
    const char* tag;
    Kind kind;
    const char* clip;  // door and locked rows: played on the hit object
    UseRay::Special special = UseRay::Special::None;
};

namespace {
using R = UseRay::Row;
using S = UseRay::Special;
// clang-format off
const R kRows[] = {
    {"innerdoorClosed", R::Door, "InnerdoorOpen_d2"},
    {"innerdoorOpen", R::Door, "InnerdoorClose_d2"},
    {"smalldoorClosed", R::Door, "SmallDoorOpen_d1"},
    {"smalldoorOpen", R::Door, "SmallDoorClose_d1"},
    {"vitrindoorRclosed", R::Door, "VitrindoorHallOpen"},
    {"vitrindoorRopen", R::Door, "VitrindoorHallClose"},
    {"vitrindoorLclosed", R::Door, "VitrindoorHallLOpen"},
    {"vitrindoorLopen", R::Door, "VitrindoorHallLClose"},
    {"vitrindoorVRLclosed", R::Door, "VitrindoorVRLOpen"},
    {"vitrindoorVRLopen", R::Door, "VitrindoorVRLClose"},
    {"vitrindoorVRRclosed", R::Door, "VitrindoorVRROpen"},
    {"vitrindoorVRRopen", R::Door, "VitrindoorVRRClose"},
    {"kylClosed", R::Door, "KylOpen"},
    {"kylOpen", R::Door, "KylClose"},
    {"kitchenDoor1Closed", R::Door, "KitchenDoor1Open"},
    {"kitchenDoor1Open", R::Door, "KitchenDoor1Close"},
    {"kitchenDoor2Closed", R::Door, "KitchenDoor2Open"},
    {"kitchenDoor2Open", R::Door, "KitchenDoor2Close"},
    {"loda1Closed", R::Door, "Loda1Open"},
    {"loda1Open", R::Door, "Loda1Close"},
    {"loda2Closed", R::Door, "Loda2Open"},
    {"loda2Open", R::Door, "Loda2Close"},
    {"garde1Closed", R::Door, "Garde1Open_d1"},
    {"garde1Open", R::Door, "Garde1Close_d1"},
    {"bakluckaClosed", R::Door, "bakluckaOpen"},
    {"bakluckaOpen", R::Door, "bakluckaClose"},
    {"motorhuvClosed", R::Door, "motorhuvOpen"},
    {"motorhuvOpen", R::Door, "motorhuvClose"},

    {"innerdoorLocked", R::Locked, "InnerdoorLocked_d2"},
    {"steeldoorLocked", R::Locked, "InnerdoorLocked_d2"},
    {"innerdoorLockedRoof", R::Locked, "InnerdoorLocked_d2"},
    {"smalldoorLocked", R::Locked, "SmallDoorLocked"},
    {"prisondoorlocked", R::Locked, "prisondoorLocked"},

    {"bakluckaLocked", R::Special, nullptr, S::CarBoot},
    {"garageport", R::Special, nullptr, S::GaragePort},
    {"microdoor", R::Special, nullptr, S::Microwave},
    {"fanhurt", R::Special, nullptr, S::Fan},
    {"window", R::Special, nullptr, S::Window},
    {"giljotinspak", R::Special, nullptr, S::GuillotineLever},
    {"secretdoorbutton", R::Special, nullptr, S::SecretDoorButton},
    {"bastuspakOff", R::Special, nullptr, S::SaunaSwitchOff},
    {"bastuspakOn", R::Special, nullptr, S::SaunaSwitchOn},
    {"bastubomUppe", R::Special, nullptr, S::SaunaBarUp},
    {"bastubomNere", R::Special, nullptr, S::SaunaBarDown},
    {"brokencardoor", R::Special, nullptr, S::BrokenCarDoor},
    {"handskfack", R::Special, nullptr, S::GloveBox},
    {"playersteal", R::Special, nullptr, S::CrowsItem},
    {"tavelspak", R::Special, nullptr, S::PaintingLever},
    {"burdoor", R::Special, nullptr, S::CageDoor},
    {"gallerhole", R::Special, nullptr, S::Grille},

    {"golv", R::Clear, nullptr},
    {"Untagged", R::Clear, nullptr},
    {"remoteLock", R::Clear, nullptr},
};
// clang-format on
}  // namespace

// Wants the whole tag to match, case included. Null means the tag has no row, which is not the
// same as a Clear row: both hide the button, but only the Clear row drops the press.
const UseRay::Row* UseRay::row(std::string_view tag) {
    for (const Row& r : kRows)
        if (tag == r.tag) return &r;
    return nullptr;
}

void UseRay::start() {
    source_.bind(&gameObject());
    // The default 256 is bit 8, so the complement is -257, or 0xFFFFFEFF unsigned: every bit but
    // that one. Running this twice would turn the mask back into the layers to skip.
    layerMask = ~layerMask;
    mask_ = static_cast<uint32_t>(layerMask);
    if (GameObject* gc = world().find("GameController")) host_ = &gc->transform();
}

// Falls back to this component when there is no GameController to run on.
engine::Component& UseRay::delayedHost() {
    if (engine::Component* h = host_.get()) return *h;
    return *this;
}

void UseRay::show() { setActive(openDoorButton.get(), true); }
void UseRay::hide() { setActive(openDoorButton.get(), false); }

// Grants a press once: the first call raises playSound and returns true, and on the next frame the
// same press gets false. It leaves openTheDoor set, and clear() in turn leaves playSound as it is.
bool UseRay::pressOnce() {
    if (!openTheDoor || playSound) return false;
    playSound = true;
    return true;
}

void UseRay::oneShot(const Sound& clip) { source_.playOneShot(clip); }

// Both refusal texts share one timer, so a new refusal also prolongs a text already up. If the car
// boot refuses at 0 s and the garage port at 2 s, both texts go just after 5 s.
void UseRay::refuse(GameObject* text, const Sound& clip) {
    textTimer = 0;
    setActive(text, true);
    textTimerOnOff = true;
    oneShot(clip);
}

void UseRay::hurtPlayer() {
    playOn(footstepScriptHolder.get(), "playerHurt");
    if (auto* blood = bloodScreenHolder.get()) blood->playerStuck();
}

void UseRay::update(float dt) {
    // While this is set no ray is cast and a pending press stays as it is, but the text timer
    // below still runs, so a refusal text is taken down as usual.
    if (playerTaken) {
        hide();
    } else if (GameObject* origin = doorRay.get()) {
        Hit hit;
        engine::Transform& t = origin->transform();
        if (raycast(world(), t.position(), t.forward(), kRayLength, hit, mask_)) {
            applyRow(*hit.object);
        } else {
            hide();
            clear();
            loggedOn_.reset();
        }
    }
    if (textTimerOnOff) {
        textTimer += dt;
        // refuse runs earlier in the same update, so its own frame already counts. With dt at 0.5
        // s the timer reads 3.0 after six frames, which is not over the limit, and the texts go on
        // the seventh.
        if (textTimer > kTextSeconds) {
            textTimerOnOff = false;
            textTimer = 0;
            setActive(needCarkeyText.get(), false);
            setActive(garageportLockedText.get(), false);
        }
    }
}

// Runs on every frame the ray hits something, not just when the target changes, so an effect that
// must not repeat needs a guard: pressOnce, a new tag or a flag.
void UseRay::applyRow(GameObject& hit) {
    const std::string& tag = hit.tag();
    const Row* r = row(tag);
    if (!r) {
        // Written once each time the ray comes onto such an object, not on every frame it stays.
        if (loggedOn_.get() != &hit) log(kNotOpenable);
        loggedOn_ = &hit;
        // Leaves the press pending, unlike a Clear row, so a press can survive the ray crossing
        // such an object and act on the next row.
        hide();
        return;
    }
    // Forgetting the object here, and when the ray hits nothing, lets the line be logged again
    // when the ray comes back to it.
    loggedOn_.reset();
    switch (r->kind) {
        case Row::Door:
            show();
            // Does not look at playSound, so a press already used on a switch or lever still works
            // a door. The clip is asked for again on each frame that the press is pending and the
            // tag stays on this row.
            if (openTheDoor) playOn(&hit, r->clip);
            break;
        case Row::Locked:
            show();
            if (!pressOnce()) break;
            playOn(&hit, r->clip);
            if (tag == "prisondoorlocked") oneShot(doorLockedLjud);
            break;
        case Row::Special:
            specialRow(r->special, hit);
            break;
        case Row::Clear:
            hide();
            clear();
            break;
    }
}

// Targets held in component fields are checked where they are used, so an empty one skips only its
// own step: without hexla the sauna switch still turns and the steam still starts.
void UseRay::specialRow(Special which, GameObject& hit) {
    ChaseRecord* ai = hexla.get();
    switch (which) {
        case Special::None:
            break;
        case Special::CarBoot: {
            show();
            if (!pressOnce()) break;
            HeldItems* inventory = gameController.get();
            // A missing inventory counts as having no key. The press is used up by now, so either
            // outcome happens once per press.
            if (inventory && inventory->holdsCarKey())
                playOn(&hit, "bakluckaOpen");
            else
                refuse(needCarkeyText.get(), bakluckaLocked);
            break;
        }
        case Special::GaragePort:
            show();
            if (!openTheDoor) break;
            // With the padlock off, the pending press alone is enough, even one already spent on
            // the refusal below. Destroying the hit object ends the row.
            if (garageportLock) {
                playOn(garageportAnimHolder.get(), "garageportOpen");
                oneShot(garagePortSound);
                world().destroy(&hit);
                if (auto* sensor = carSensorFront.get()) sensor->garagedoorOpen = true;
            } else if (pressOnce()) {
                refuse(garageportLockedText.get(), brokenCarDoor);
            }
            break;
        case Special::Microwave:
            show();
            if (!openTheDoor) break;
            playOn(&hit, "MicroDoorOpen");
            // The new tag does the work of pressOnce: the next lookup finds the Clear row, which
            // hides the button and drops the press, so sound and sparks start once.
            hit.setTag("Untagged");
            oneShot(microDoor);
            setActive(microSparks.get(), true);
            break;
        case Special::Fan:
            if (playerFanHurt) break;  // once per house: afterwards the button keeps its state
            show();
            if (!pressOnce()) break;
            hurtPlayer();
            playerFanHurt = true;
            hide();
            oneShot(fingerFan);
            break;
        case Special::Window:
            windowRow();
            break;
        case Special::GuillotineLever:
            show();
            if (!pressOnce()) break;
            playOn(giljotin.get(), "giljotinOn");
            oneShot(giljotinLjud);
            hide();
            hit.setTag("Untagged");
            break;
        case Special::SecretDoorButton:
            show();
            if (!pressOnce()) break;
            playOn(secretDoor.get(), "SecretDoorOpenLittle");
            oneShot(secretDoorButton);
            setActive(secretDoorTrigger.get(), true);
            hide();
            hit.setTag("Untagged");
            break;
        case Special::SaunaSwitchOff:
            show();
            if (!pressOnce()) break;
            playOn(bastuSpak.get(), "BastuSpakOn");
            oneShot(switchOnOff);
            // The next frame lands on the SaunaSwitchOn row with the press still pending;
            // playSound, raised by pressOnce, is what keeps that row from switching the heater
            // straight back off.
            hit.setTag("bastuspakOn");
            if (auto* steam = bastuSteam.get()) steam->emission = true;
            if (ai) ai->saunaHeaterOn();
            break;
        case Special::SaunaSwitchOn:
            show();
            if (!pressOnce()) break;
            playOn(bastuSpak.get(), "BastuSpakOff");
            oneShot(switchOnOff);
            hit.setTag("bastuspakOff");
            if (auto* steam = bastuSteam.get()) steam->emission = false;
            if (ai) ai->saunaHeaterOff();
            break;
        case Special::SaunaBarUp: {
            GameObject* door = bastuDoor.get();
            // The bar goes down only across a shut, unlocked sauna door.
            if (!door || !door->compareTag("innerdoorClosed")) break;
            show();
            if (!pressOnce()) break;
            playOn(bastuBom.get(), "BastuBomNer");
            oneShot(bastuBomNer);
            // Stays untagged for one second, until bastuBommenNere gives it the tag of the lowered
            // bar, so no press can act on it in between.
            hit.setTag("Untagged");
            // This tag has no row, so the ray cannot open the door while the bar is down.
            door->setTag("bastudoorLocked");
            // Needed only with the chaser inside. The noise object goes off again after a second
            // in bastuBommenNere, while carving stays on until the SaunaBarDown row ends it.
            if (ai && ai->inSauna()) {
                if (auto* carve = bastuDoorCarv.get()) carve->carving = true;
                setActive(noiceObjectBastu.get(), true);
            }
            delayedHost().startRoutine(bastuBommenNere());
            if (ai) ai->saunaBarDown();
            hide();
            clear();
            break;
        }
        case Special::SaunaBarDown:
            show();
            if (!pressOnce()) break;
            playOn(bastuBom.get(), "BastuBomUpp");
            hit.setTag("Untagged");
            if (auto* carve = bastuDoorCarv.get()) carve->carving = false;
            // The door keeps its locked tag for this last second; only when the routine has run
            // can it be opened, or the bar lowered again.
            delayedHost().startRoutine(bastuBommenUppe());
            if (ai) ai->saunaBarUp();
            hide();
            clear();
            break;
        case Special::BrokenCarDoor:
            show();
            if (!pressOnce()) break;
            oneShot(brokenCarDoor);
            // A kinematic body is not moved by gravity or forces; with that off, physics takes the
            // door over.
            if (auto* body = hit.getComponent<engine::RigidBody>()) body->setKinematic(false);
            hit.setTag("Untagged");
            hide();
            clear();
            if (auto* door = hit.getComponent<FallenCarDoor>()) door->destroyBrokenCardorr = true;
            break;
        case Special::GloveBox:
            show();
            if (!pressOnce()) break;
            playOn(&hit, "handskfackOpen");
            oneShot(secretDoorButton);
            hit.setTag("Untagged");
            hide();
            clear();
            break;
        case Special::CrowsItem:
            // Set for 2 s after an attempt, until crowAttackPlayer lowers it; meanwhile the row
            // does nothing.
            if (playerTrySteal) break;
            show();
            if (!pressOnce()) break;
            if (auto* crow = Crow.get()) crow->playerSteal = true;
            hurtPlayer();
            playerTrySteal = true;
            hide();
            oneShot(crowAttack);
            delayedHost().startRoutine(crowAttackPlayer());
            break;
        case Special::PaintingLever:
            show();
            if (!pressOnce()) break;
            playOn(tavelspak.get(), "Tavelspak");
            playOn(bokhylla.get(), "BookShelfMove");
            // Played from the source on bokhylla itself, while the other sounds here come from
            // this object's source.
            Source(bokhylla.get()).playOneShot(bokhyllaLjud);
            hit.setTag("Untagged");
            hide();
            clear();
            break;
        case Special::CageDoor:
            show();
            if (!pressOnce()) break;
            playOn(&hit, "BurDoorOpen");
            if (auto* crow = Crow.get()) crow->burdoorIsOpen = true;
            oneShot(burDoor);
            hit.setTag("Untagged");
            hide();
            clear();
            break;
        case Special::Grille:
            show();
            if (!pressOnce()) break;
            playOn(&hit, "GallerHole");
            oneShot(moveGaller);
            hit.setTag("Untagged");
            hide();
            clear();
            break;
    }
}

// Goes by the two zone flags, not by the window it hit. If both are set, out wins: the press calls
// jumpOut and lowers only canJumpOut, so canJumpIn still stands for a later press.
void UseRay::windowRow() {
    CrouchButton* crouch = checkPcrouch.get();
    if (crouch && crouch->PlayerHukarSig) return;  // crouching at the window: nothing
    bool out = canJumpOut;
    if (!out && !canJumpIn) {
        hide();
        return;
    }
    show();
    if (!pressOnce()) return;
    if (auto* win = winController.get()) out ? win->jumpOut() : win->jumpIn();
    hide();
    (out ? canJumpOut : canJumpIn) = false;
    if (crouch) crouch->gameObject().setActive(false);
}

engine::Routine UseRay::crowAttackPlayer() {
    co_await engine::wait(2.0f);
    playerTrySteal = false;
}

engine::Routine UseRay::bastuBommenNere() {
    co_await engine::wait(1.0f);
    // Fetched after the wait, since the object may be gone by then.
    if (GameObject* bar = bastuBom.get()) bar->setTag("bastubomNere");
    setActive(noiceObjectBastu.get(), false);
}

// Ends the raising of the bar. The door's tag innerdoorClosed both gives it back its door row and
// meets the condition of the SaunaBarUp row, so the bar can come down again.
engine::Routine UseRay::bastuBommenUppe() {
    co_await engine::wait(1.0f);
    if (GameObject* bar = bastuBom.get()) bar->setTag("bastubomUppe");
    if (GameObject* door = bastuDoor.get()) door->setTag("innerdoorClosed");
}

// The clip names given to plays() are the same strings that specialRow and hurtPlayer pass to
// playOn, so a renamed clip must change in both places.
void UseRay::describe(engine::ClassInfo<UseRay>& c) {
    // Its rows skip what they would act on where the house leaves it out (objects of later
    // parts, the fields no behaviour reads); the ray and its button it needs.
    FIELD(c, layerMask);
    FIELD(c, hexla).optional();
    FIELD(c, gameController).optional();
    FIELD(c, openDoorButton);
    FIELD(c, removeBTButton).optional();
    FIELD(c, resetBTbutton);
    FIELD(c, doorRay);
    FIELD(c, openTheDoor);
    FIELD(c, playerTaken);
    FIELD(c, removeBeartrap);
    FIELD(c, footstepScriptHolder).optional().plays({"playerHurt"});
    FIELD(c, player).optional();
    FIELD(c, joystick).optional();
    FIELD(c, microSparks).optional();
    c.sceneKey("doorLocked");
    FIELD(c, microDoor);
    FIELD(c, fingerFan);
    FIELD(c, giljotinLjud);
    FIELD(c, doorLockedLjud);
    FIELD(c, secretDoorButton);
    FIELD(c, garagePortSound);
    FIELD(c, bakluckaLocked);
    FIELD(c, brokenCarDoor);
    FIELD(c, switchOnOff);
    FIELD(c, bastuBomNer);
    FIELD(c, bokhyllaLjud);
    FIELD(c, crowAttack);
    FIELD(c, burDoor);
    FIELD(c, moveGaller);
    FIELD(c, playSound);
    FIELD(c, bloodScreenHolder).optional();
    FIELD(c, playerFanHurt);
    FIELD(c, garageportLock);
    FIELD(c, garageportAnimHolder).optional().plays({"garageportOpen"});
    FIELD(c, carSensorFront).optional();
    FIELD(c, needCarkeyText).optional();
    FIELD(c, garageportLockedText).optional();
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    FIELD(c, canJumpOut);
    FIELD(c, canJumpIn);
    FIELD(c, camOutToIn).optional();
    FIELD(c, camInToOut).optional();
    FIELD(c, winController).optional();
    FIELD(c, checkPcrouch).optional();
    FIELD(c, giljotin).optional().plays({"giljotinOn"});
    FIELD(c, secretDoor).optional().plays({"SecretDoorOpenLittle"});
    FIELD(c, secretDoorTrigger).optional();
    FIELD(c, bastuSpak).optional().plays({"BastuSpakOn", "BastuSpakOff"});
    FIELD(c, bastuSteam).optional();
    FIELD(c, bastuBom).optional().plays({"BastuBomNer", "BastuBomUpp"});
    FIELD(c, bastuDoor).optional();
    FIELD(c, bastuDoorCarv).optional();
    FIELD(c, noiceObjectBastu).optional();
    FIELD(c, droppedNoiceObj);
    FIELD(c, tavelspak).optional().plays({"Tavelspak"});
    FIELD(c, bokhylla).optional().plays({"BookShelfMove"});
    FIELD(c, playerTrySteal);
    FIELD(c, Crow).optional();
    METHOD(c, crowAttackPlayer);
    METHOD(c, bastuBommenNere);
    METHOD(c, bastuBommenUppe);
}

}  // namespace game
