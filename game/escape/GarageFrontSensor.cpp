/*
 * Reacts to an object tagged "car" by stopping it through CarState, then choosing between a crack,
 * the breakthrough and a bounce off the shut port. The choice rests on garagedoorOpen and
 * hitGaragedoorCounter, which carry over from one arrival to the next. Cracks and bounces go on to
 * the drive back after a second, while the breakthrough leaves the routine early. The hint is
 * started by the routine but timed and hidden by update.
 */
#include "game/escape/GarageFrontSensor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/hexla_verbs.h"
#include "game/common/settings_keys.h"
#include "game/escape/CarState.h"

namespace game {

void GarageFrontSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("car")) return;
    startRoutine(carArrives());
}

engine::Routine GarageFrontSensor::carArrives() {
    if (CarState* car = gameController.get()) {
        car->reverseOK = true;
        car->forwardOK = false;
        car->carMoving = false;
    }
    const engine::Ref<engine::GameObject>* crash = &crashSound;
    if (garagedoorOpen) {
        // Tested before the counter changes. Starting from 0, the first crash sets 1 with the Min
        // texture, the second sets 2 with the Max texture, and the third finds 2 here and breaks
        // through.
        if (hitGaragedoorCounter == kCracksToBreak) {
            breakThrough();
            // Leaving here skips the wait and the buttons below, so no drive back is offered once
            // the escape view has taken over.
            co_return;
        }
        if (hitGaragedoorCounter == 1) {
            crackWall(brokenTextureMax);
            hitGaragedoorCounter = 2;
            setActive(dust2, true);
        } else {
            hitGaragedoorCounter += 1;
            crackWall(brokenTextureMin);
            setActive(dust1, true);
        }
    } else {
        // The counter is untouched on this path, so hitting the shut port never weakens the wall.
        crash = &crashSoundPort;  // the car bounces off the shut port
    }
    Clips(headAnim.get()).play("HeadForward");
    setActive(carForwardSound, false);
    setActive(engineOnSound, true);
    setActive(*crash, true);
    setActive(CarHitTriggers, false);

    co_await engine::wait(1);
    setActive(forwardButton, false);
    setActive(ReverseButton, true);
    setActive(outOffCarButton, true);
    setActive(optionButton, true);
    // Counting from 0, this holds just after the second crash: the counter has become 2 in this
    // same pass, and the third crash has already left above.
    if (hitGaragedoorCounter == kCracksToBreak) {
        setActive(carForwardSound, false);
        setActive(engineOnSound, true);
        setActive(crashSound, true);
    }
    // The hint comes a second after the bounce, and textShown keeps later bounces from repeating
    // it.
    if (!garagedoorOpen && !textShown) {
        textShown = true;
        textTimer = 0;
        setActive(shouldOpenDoorFirstText, true);
        textTimerOnOff = true;
    }
}

void GarageFrontSensor::crackWall(const SpriteRef& texture) {
    engine::GameObject* wall = brickWallStart.get();
    auto* r = wall ? wall->getComponent<engine::MeshRenderer>() : nullptr;
    // Only the first material changes. Without a wall, a renderer or a material nothing is drawn
    // differently, yet the caller still counts the crash.
    if (r && r->materialCount() > 0) r->material(0).mainTexture = texture.name;
}

void GarageFrontSensor::breakThrough() {
    setActive(brickWallStart, false);
    setActive(brickWallBroken, true);
    setActive(camInCar, false);
    setActive(hexla, false);
    // Practice is played without Hexla, so its ending shows the drive out without her.
    bool practice = world().settings().getInt(keys::DiffData) == kPracticeDifficulty;
    setActive(practice ? escapeCamNoHexla : escapeCam, true);
    if (auto* render = world().system<engine::RenderSystem>()) render->settings().fog = false;
    setActive(optionButton, false);
    removeKnockedOutBody(world());
    setActive(crashSound, true);
    setActive(CarHitTriggers, false);
}

void GarageFrontSensor::update(float dt) {
    // The timer runs only while the hint is up; past 3 seconds it resets itself and hides the
    // text.
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        setActive(shouldOpenDoorFirstText, false);
    }
}

void GarageFrontSensor::describe(engine::ClassInfo<GarageFrontSensor>& c) {
    FIELD(c, gameController);
    FIELD(c, forwardButton);
    FIELD(c, ReverseButton);
    FIELD(c, outOffCarButton);
    FIELD(c, garagedoorOpen);
    FIELD(c, hitGaragedoorCounter);
    FIELD(c, brickWallStart);
    FIELD(c, brickWallBroken);
    FIELD(c, brokenTextureMin);
    FIELD(c, brokenTextureMax);
    FIELD(c, camInCar);
    FIELD(c, escapeCam);
    FIELD(c, escapeCamNoHexla);
    FIELD(c, hexla).optional();
    FIELD(c, dust1).optional();
    FIELD(c, dust2).optional();
    FIELD(c, headAnim).optional().plays({"HeadForward"});
    FIELD(c, carForwardSound).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, crashSound).optional();
    FIELD(c, crashSoundPort).optional();
    FIELD(c, CarHitTriggers).optional();
    FIELD(c, shouldOpenDoorFirstText);
    FIELD(c, optionButton).optional();
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    FIELD(c, textShown);
    METHOD(c, carArrives);
}

}  // namespace game
