#pragma once
// What the items' folder offers the folders below it: what the player holds (the single slot of
// `InventoryController` on "GameController"), the interaction ray's text timer and its block
// ("PickUp"), and the pepper spray's button. Each is an interface that the class of game/items/
// implements; a writer holds a typed reference to it and says what happened, or asks. The
// folders below include this header, never game/items/.
//
// A new writer adds its verb here, in a block named for what happens, and its body beside the
// class's other verbs.

#include "engine/core/component.h"

namespace game {

// The player's hand: what it holds. Its have flags are the inventory's own.
class HeldItems : public engine::Component {
public:
    virtual bool holdsCarKey() const = 0;
    virtual bool holdsGasCan() const = 0;
};

// The interaction ray as others reach it.
class ItemRay : public engine::Component {
public:
    // A message was shown: the ray's text timer hides it again after its 3 s.
    virtual void restartTextTimer() = 0;
    // The player is taken (a capture, the exit door): the ray offers nothing until released.
    virtual void takePlayer() = 0;
};

// The pepper spray's button.
class SprayButton : public engine::Component {
public:
    // A spray under way ends (the player got out of the car).
    virtual void stopSpraying() = 0;
};

}  // namespace game
