/*
 * Shuts the hatch once and settles the spider by where it is at that moment. A shot and an arrow
 * both lead to `close`, which reads the spider's flags and calls `shut` only in the branches that
 * act. `buttonShot` is raised there and nowhere else in this code, so a try made during a bite
 * uses nothing up and can be repeated.
 */
#include "game/creatures/SpiderHatchButton.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/creatures/AtticSpider.h"

namespace game {

void SpiderHatchButton::closeSpiderlucka() { close(false); }

void SpiderHatchButton::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("arrow")) close(true);
}

void SpiderHatchButton::shut() {
    buttonShot = true;
    Clips(luckaAnim.get()).play("SpiderLuckaClose");
    Source(luckaAnim.get()).playOneShot(luckaFaller);
}

void SpiderHatchButton::close(bool byArrow) {
    AtticSpider* s = spider.get();
    if (buttonShot || !s) return;
    // Tested before the bite flag, so a spider with both flags set is shut in.
    if (s->spiderInNest) {
        shut();
        s->gameObject().setActive(false);
        setActive(spiderTrigger1, false);
        setActive(spiderTrigger2, false);
        setActive(leaveTrigger, false);
        setActive(foodPos, false);
        setActive(spiderNestpos, false);
        setActive(shootbutton, false);
    } else if (!s->SpiderBitePlayer) {
        shut();
        // The spider itself is not moved here, only its nest and start points.
        if (engine::GameObject* nest = spiderNestpos.get()) nest->transform().setLocalPosition(kShutOutNest);
        if (engine::GameObject* home = spiderStartpos.get()) home->transform().setLocalPosition(kShutOutStart);
        s->huntPlayer = true;
        s->foodTime = false;
        setActive(spiderTrigger1, false);
        setActive(spiderTrigger2, false);
        // A shot leaves this zone on when the spider is shut out; the branch above switches it off
        // either way.
        if (byArrow) setActive(leaveTrigger, false);
    }
}

void SpiderHatchButton::describe(engine::ClassInfo<SpiderHatchButton>& c) {
    FIELD(c, buttonShot);
    FIELD(c, luckaAnim).plays({"SpiderLuckaClose"});
    FIELD(c, spider);
    FIELD(c, spiderTrigger1);
    FIELD(c, spiderTrigger2);
    FIELD(c, leaveTrigger);
    FIELD(c, shootbutton);
    FIELD(c, foodPos);
    FIELD(c, spiderNestpos);
    FIELD(c, spiderStartpos);
    FIELD(c, luckaFaller);
    METHOD(c, closeSpiderlucka);
}

}  // namespace game
