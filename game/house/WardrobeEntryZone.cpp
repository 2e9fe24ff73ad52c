/*
 * Reacts to the player's collider by putting the wardrobe into its closed state in one pass:
 * doors, button, walking speeds, the follower figure's flag and the closing sound. Nothing here
 * reverts that state; that is left to WardrobeDoor, which depends on the doorsClosed flags set
 * here.
 */
#include "game/house/WardrobeEntryZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/creatures/FollowerFigure.h"
#include "game/house/WardrobeDoor.h"
#include "game/player/FirstPersonController.h"

namespace game {

void WardrobeEntryZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    playerInLocker = true;
    setActive(doorButton, true);
    Clips(doorV.get()).play("VgarderobDoorClose");
    Clips(doorH.get()).play("HgarderobDoorClose");
    // Arms both doors again, since a WardrobeDoor answers its open clip only while the doors count
    // as closed. An object without that component is skipped.
    for (auto* door : {&doorV, &doorH})
        if (auto* d = on<WardrobeDoor>(*door)) d->doorsClosed = true;
    // Inside the wardrobe the player only shuffles; backwards stays as it was.
    if (FirstPersonController* p = player.get()) {
        p->sidestepSpeed = 1;
        p->forwardSpeed = 1;
    }
    if (FollowerFigure* figure = nos.get()) figure->playerHiding = true;
    // Gives back the tags that opening the doors took away.
    if (engine::GameObject* v = doorV.get()) v->setTag("garderobDoorV");
    if (engine::GameObject* h = doorH.get()) h->setTag("garderobDoorH");
    playAt(world(), gardeDoorsClose, transform().position());
}

void WardrobeEntryZone::describe(engine::ClassInfo<WardrobeEntryZone>& c) {
    FIELD(c, doorV).plays({"VgarderobDoorClose"});
    FIELD(c, doorH).plays({"HgarderobDoorClose"});
    FIELD(c, playerInLocker);
    FIELD(c, doorButton);
    FIELD(c, nos).optional();
    FIELD(c, player);
    FIELD(c, gardeDoorsClose);
}

}  // namespace game
