/*
 * Turns trigger contacts into calls on one `AtticSpider`, with `kind_` choosing the reaction.
 * `describe` ties each scene name to a kind and to the fields registered for it. Entries are
 * sorted first by the tag of what came in and then by kind, while exits matter to a hunt zone
 * alone. The hunt's state is kept on the spider; the zones themselves only switch objects on and
 * off.
 */
#include "game/creatures/SpiderZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/day_verbs.h"
#include "game/common/parts.h"
#include "game/creatures/AtticSpider.h"

namespace game {

void SpiderZone::onTriggerEnter(engine::Collider& other) {
    AtticSpider* s = Spider.get();
    // `bite` relies on this check, since it uses the spider without testing it again.
    if (!s) return;
    const engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        switch (kind_) {
            case Kind::HuntStart:
                // During a bite the swap is held back and this zone stays as it was, so a later
                // entry can still make it.
                if (!s->SpiderBitePlayer) {
                    setActive(largeTrigger, true);
                    setActive(startTrigger, false);
                }
                break;
            case Kind::Hunt:
                s->playerEnteredHuntZone();
                break;
            // Entering this zone makes the same call as walking out of a hunt zone, each passing
            // its own `spiderbackOfPoint`.
            case Kind::Leave:
                s->playerLeftHuntZone(spiderbackOfPoint);
                break;
            case Kind::Bite:
                bite();
                break;
            // The player sets off nothing in the back-off, nest and food zones, which answer to
            // the spider.
            default:
                break;
        }
    } else if (o.compareTag("Spider")) {
        switch (kind_) {
            case Kind::BackOff:
                s->reachedBackOffPoint();
                // The point reports one arrival and must be switched on from elsewhere before it
                // can report another.
                gameObject().setActive(false);
                break;
            case Kind::Nest:
                s->reachedNest();
                setActive(SpiderTrigger1, true);
                setActive(SpiderTrigger2, false);
                // This also covers a spider that came home without touching the point, which
                // otherwise switches itself off.
                setActive(spiderbackOfPoint, false);
                break;
            case Kind::Food:
                s->reachedFood();
                break;
            default:
                break;
        }
    }
}

void SpiderZone::onTriggerExit(engine::Collider& other) {
    if (kind_ != Kind::Hunt || !other.gameObject().compareTag("Player")) return;
    if (AtticSpider* s = Spider.get()) s->playerLeftHuntZone(spiderbackOfPoint);
}

void SpiderZone::bite() {
    AtticSpider* s = Spider.get();
    // A dead spider's bite zone bites no more, though it may outlive the death for a moment.
    if (s->spiderDead) return;
    // Cleared before `playerDead`, so the spider is no longer marked as hunting when that call
    // runs.
    s->huntPlayer = false;
    s->playerDead();
    // Each entry asks for the capture again; the capture runs one sequence at a time.
    if (auto* capture = on<CaptureRecord>(Player)) capture->spiderBitesPlayer();
}

void SpiderZone::describe(engine::ClassInfo<SpiderZone>& family) {
    // Returns a reference, so that the fields are added to the registered configuration and not to
    // a copy. `k` is captured by value because the parameter is gone once the helper returns. For
    // example, "spiderHitPlayer" sets `Kind::Bite`, so a player entering that zone reaches `bite`.
    auto kind = [&](const char* name, Kind k) -> auto& {
        return family.configuration(name, [k](SpiderZone& z) { z.kind_ = k; });
    };
    {
        auto& c = kind("spiderTrigger", Kind::Hunt);
        FIELD(c, Spider);
        FIELD(c, spiderbackOfPoint);
    }
    {
        auto& c = kind("spiderHuntPlayer", Kind::HuntStart);
        FIELD(c, Spider);
        FIELD(c, largeTrigger);
        FIELD(c, startTrigger);
    }
    {
        auto& c = kind("playerLeaveSpider", Kind::Leave);
        FIELD(c, Spider);
        FIELD(c, SpiderTrigger1).optional();  // not read
        FIELD(c, SpiderTrigger2).optional();  // not read
        FIELD(c, spiderbackOfPoint);
    }
    FIELD(kind("SpiderBackoff", Kind::BackOff), Spider);
    {
        auto& c = kind("resetSpider", Kind::Nest);
        FIELD(c, Spider);
        FIELD(c, SpiderTrigger1);
        FIELD(c, SpiderTrigger2);
        FIELD(c, spiderbackOfPoint);
    }
    FIELD(kind("spiderFoodTrigger", Kind::Food), Spider);
    {
        auto& c = kind("spiderHitPlayer", Kind::Bite);
        FIELD(c, Spider);
        FIELD(c, Player);
    }
}

}  // namespace game
