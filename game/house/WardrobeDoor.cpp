/*
 * Waits for its own door's opening clip to play, then opens the other door, ends the player's
 * hiding and sets the running speeds. The two configurations share all of this; left_ decides
 * which clip is watched and which is played.
 */
#include "game/house/WardrobeDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/creatures/FollowerFigure.h"
#include "game/player/FirstPersonController.h"

namespace game {

namespace {
constexpr const char* kOpenV = "VgarderobDoorOpen";
constexpr const char* kOpenH = "HgarderobDoorOpen";
}  // namespace

void WardrobeDoor::start() { clips_.bind(&gameObject()); }

void WardrobeDoor::update(float) {
    if (!doorsClosed || !clips_.isPlaying(left_ ? kOpenV : kOpenH)) return;
    Clips(otherDoor.get()).play(left_ ? kOpenH : kOpenV);
    // Makes the reaction happen once. Where the other door carries the opposite configuration, the
    // clip started above sets that one off too, and without this flag the two would keep starting
    // each other.
    doorsClosed = false;
    for (auto* door : {&doorV, &doorH})
        if (engine::GameObject* d = door->get()) d->setTag("Untagged");
    if (FollowerFigure* figure = nos.get()) figure->playerHiding = false;
    // Out of the wardrobe the player runs: faster forward than standing, until another writer
    // sets the speeds again.
    if (FirstPersonController* p = player.get()) {
        p->sidestepSpeed = 6;
        p->forwardSpeed = 8;
    }
    setActive(doorButton, false);
    // Only the left configuration has the clip's field, so the pair sounds once.
    if (left_) playAt(world(), gardeDoorsOpen, transform().position());
}

void WardrobeDoor::describe(engine::ClassInfo<WardrobeDoor>& family) {
    auto& v = family.configuration("IfgarderobDoorOpens", [](WardrobeDoor& d) { d.left_ = true; });
    v.field("gardeDoorH", &WardrobeDoor::otherDoor).plays({kOpenH});
    FIELD(v, doorButton);
    FIELD(v, nos).optional();
    FIELD(v, doorV);
    FIELD(v, doorH);
    FIELD(v, doorsClosed);
    FIELD(v, player);
    FIELD(v, gardeDoorsOpen);
    auto& h = family.configuration("IfHgarderobDoorOpens", [](WardrobeDoor& d) { d.left_ = false; });
    h.field("gardeDoorV", &WardrobeDoor::otherDoor).plays({kOpenV});
    FIELD(h, doorButton);
    FIELD(h, nos).optional();
    FIELD(h, doorV);
    FIELD(h, doorH);
    FIELD(h, doorsClosed);
    FIELD(h, player);
}

}  // namespace game
