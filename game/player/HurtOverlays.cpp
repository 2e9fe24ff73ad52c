/*
 * Runs a hurt overlay in two stages joined by a flag. A player call starts a timer routine and
 * sets the image to full alpha; the routine activates the holder object, waits, then raises its
 * flag. From then on update fades that image and finally hides the holder. Each overlay has its
 * own flag, image and holder, so different kinds of hurt can overlap without disturbing one
 * another.
 */
#include "game/player/HurtOverlays.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

namespace {

void activate(const engine::Ref<engine::GameObject>& o) {
    if (auto* g = o.get()) g->setActive(true);
}

void showFull(const engine::Ref<engine::Image>& img) {
    if (auto* i = img.get()) i->setAlpha(1);
}

// One overlay's fade: asked again every frame while its flag is set; once it is nearly clear
// the overlay is hidden and the flag dropped.
void fadeOut(bool& flag, const engine::Ref<engine::Image>& img, const engine::Ref<engine::GameObject>& holder) {
    if (!flag) return;
    engine::Image* i = img.get();
    if (i) i->crossFadeAlpha(0, HurtOverlays::kFadeTime);
    // The fade counts as done below 0.1, not at exactly 0. A missing image also ends it at once,
    // so the flag cannot stay set with nothing to fade.
    if (!i || i->alpha() < 0.1f) {
        flag = false;
        if (auto* g = holder.get()) g->setActive(false);
    }
}

}  // namespace

void HurtOverlays::playerStuck() {
    startRoutine(stuckTimer());
    showFull(bloodScreen);
}

void HurtOverlays::playerHit() {
    startRoutine(hitTimer());
    showFull(bloodScreenHit);
}

void HurtOverlays::playerBiten() {
    startRoutine(bitenTimer());
    showFull(bloodScreenBiten);
}

engine::Routine HurtOverlays::stuckTimer() {
    log("blood texture should appear here in PlayerBearTrap");
    activate(bloodScreenTexture);
    co_await engine::wait(kShownFor);
    bloodON = true;
}

engine::Routine HurtOverlays::hitTimer() {
    // The hit picture appears 0.8 s after the call, unlike the other two, so its fade begins 0.8 +
    // 3 = 3.8 s after playerHit.
    co_await engine::wait(kHitDelay);
    activate(bloodScreenHitTexture);
    co_await engine::wait(kShownFor);
    bloodHitON = true;
}

engine::Routine HurtOverlays::bitenTimer() {
    activate(bloodScreenBitenTexture);
    co_await engine::wait(kShownFor);
    bloodBitenON = true;
}

void HurtOverlays::update(float) {
    // Each call pairs a flag with its own image and holder; a mixed-up argument would hide the
    // wrong overlay.
    fadeOut(bloodON, bloodScreen, bloodScreenTexture);
    fadeOut(bloodHitON, bloodScreenHit, bloodScreenHitTexture);
    fadeOut(bloodBitenON, bloodScreenBiten, bloodScreenBitenTexture);
}

void HurtOverlays::describe(engine::ClassInfo<HurtOverlays>& c) {
    FIELD(c, bloodScreen);
    FIELD(c, bloodScreenHit);
    FIELD(c, bloodScreenBiten);
    FIELD(c, bloodScreenTexture);
    FIELD(c, bloodScreenHitTexture);
    FIELD(c, bloodScreenBitenTexture);
    FIELD(c, bloodON);
    FIELD(c, bloodHitON);
    FIELD(c, bloodBitenON);
    METHOD(c, playerStuck);
    METHOD(c, playerHit);
    METHOD(c, playerBiten);
    METHOD(c, stuckTimer);
    METHOD(c, hitTimer);
    METHOD(c, bitenTimer);
}

}  // namespace game
