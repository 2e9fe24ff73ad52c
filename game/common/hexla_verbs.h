#pragma once
// What Hexla's folder offers the folders below it. Her record of the chase is written by
// components of every system (a noise, a hiding place, the car, the teddy, the sauna, a fall, the
// ends of the day); each says what happened through a verb of `ChaseRecord`, which her brain
// (`EnemyAIHexla`, game/hexla/) implements, and her next physics step acts on it. The state
// itself is private to her folder; what a writer needs to know it asks through the readers.
//
// A writer holds `engine::Ref<ChaseRecord>`: set on its scene object ("HexlaParent"), or found
// there at start where the component looks her up by name. The same for her eye, the notice
// that she is gone and her return. These headers are the only way down: the folders below never
// include game/hexla/.
//
// A new writer adds its verb here, in a block named for what happens, and its body in the block
// of the same name in EnemyAIHexla.h and .cpp: one verb per event, doing the writes of that
// event in their order, and nothing else.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class ChaseRecord : public engine::Component {
public:
    // ---- what writers may ask
    // Any of the hits that put her out of action (an arrow, the shotgun, the sauna, the car,
    // the pepper's reaction, the freeze trap).
    virtual bool knockedOut() const = 0;
    // Blinded by the pepper spray.
    virtual bool blinded() const = 0;
    // She is inside the sauna.
    virtual bool inSauna() const = 0;
    // The scene's choice of the full catch, which also brings the capture's death view.
    virtual bool caughtLastTime() const = 0;
    // The knock-out of the current hit has begun (her knocked-out body is on its way).
    virtual bool knockOutBegun() const = 0;
    // The player is locked in the prison cell.
    virtual bool playerLockedInCell() const = 0;

    // ---- a noise
    // The noise alert: she hears it and calls off a search in progress; `resetSearchTimer` also
    // sets the search clock back to 0, `resetSafeTimer` lets her restart her safety clock once
    // for this noise.
    virtual void hearNoise(bool resetSearchTimer, bool resetSafeTimer) = 0;
    // The marker swap in its swap-and-remove form: the newest marker, if there is one, takes
    // the old name and a new one is made from `markerTemplate` at the noise; she holds the new
    // one as the newest. Returns the marker renamed, which the noise maker removes
    // kOldMarkerLife later (empty when there was none: a lingering old marker is removed at once).
    virtual engine::Ref<engine::GameObject> swapMarker(engine::GameObject* markerTemplate, engine::Vec3 position,
                                                       engine::Quat rotation) = 0;
    // The swap-and-keep form: the renamed marker stays until a later swap finds no newest one.
    // Returns the new marker (nullptr without a template).
    virtual engine::GameObject* keepMarker(engine::GameObject* markerTemplate, engine::Vec3 position,
                                           engine::Quat rotation) = 0;
    static constexpr float kOldMarkerLife = 0.5f;

    // ---- the player
    // The player fell to death: she has caught the player and stands idle.
    virtual void playerFell() = 0;
    // The player got into the car, or out of it again.
    virtual void playerHidInCar() = 0;
    virtual void playerLeftCar() = 0;
    // The player is out in the open: no hiding flag holds.
    virtual void clearHidingFlags() = 0;
    // The player picked the teddy up, or the held teddy left the player's hand: her anger.
    virtual void playerTookTeddy() = 0;
    virtual void playerDroppedTeddy() = 0;

    // ---- the car
    // The engine runs: she hears the car and hunts.
    virtual void carStarted() = 0;

    // ---- the sauna (the use ray's switch and bar)
    virtual void saunaHeaterOn() = 0;
    virtual void saunaHeaterOff() = 0;
    virtual void saunaBarDown() = 0;
    virtual void saunaBarUp() = 0;

    // ---- the capture
    // A death that is not hers (the spider, the blast): her catch skips the blow.
    virtual void spareTheBlow() = 0;

    // ---- the ends of the day and the mornings
    // Puts her at a start point; she is switched off and on around the move, so that her agent
    // starts from there rather than walking back to where she stood.
    virtual void putBackAt(const engine::Transform* at) = 0;
    // After a capture in the open, a fall or a bite: the chase ends and her brain goes off.
    virtual void resetAfterCapture() = 0;
    // After the capture under a bed.
    virtual void resetAfterUnderBed() = 0;
    // The cell opens again at the end of the day.
    virtual void playerOutOfPrison() = 0;
    // Each morning, as her brain comes back on.
    virtual void morningReset() = 0;

    // ---- the creatures: the spider's bite and death, the teddy in its cradle
    // She holds the player caught (the cradle's fade waits meanwhile).
    virtual bool holdsPlayerCaught() const = 0;
    // The spider bit the player: she has caught the player and stands idle.
    virtual void spiderBitPlayer() = 0;
    // The spider died: unless her knocked-out body is on its way, the death of her pet angers her.
    virtual void spiderKilled() = 0;
    // The teddy lies in its cradle: she is put back at `start`, unless an arrow holds her down.
    virtual void sentHomeByTeddy(const engine::Transform* start) = 0;

    // ---- the prison cell's door
    // She sees the player, chases the player or is on her way to a noise: she comes for the player.
    virtual bool comesForPlayer() const = 0;
    // The cell is open again in the day: she opened its door, or its door fell out.
    virtual void playerFreedFromCell() = 0;

    // ---- what strikes her: the weapons, the traps, the car, the pepper. Her next step answers
    // each (the clip, the body that takes her place, the notice).
    virtual void struckByArrow() = 0;
    virtual void struckByShot() = 0;
    virtual void caughtInBlast() = 0;  // the gas can's explosion
    virtual void struckByCar() = 0;
    virtual void frozenByTrap() = 0;
    // Blind for a while, her close sensor on: a touch ends it.
    virtual void sprayedWithPepper() = 0;

    // ---- the hiding places, the window and her trigger zones
    // The beds and the coffins; the car has verbs of its own (the player hid in it, left it).
    enum class HidingPlace { UnderBed1, UnderBed2, UnderBed3, Coffin, BackyardCoffin };
    // She sees the player now.
    virtual bool seesPlayer() const = 0;
    // The player went into a hiding place (its place flag and its own flag; she stops turning
    // to the player) or came out of it.
    virtual void playerHidesIn(HidingPlace place, bool hidden) = 0;
    // The player is in a hole: hidden, never newly seen and never caught there.
    virtual void playerHidesInHole(bool inHole) = 0;
    // The player stands in a hide zone (a wardrobe, the cell): her sight is shorter.
    virtual void playerHidesInZone(bool hiding) = 0;
    // The climb through the window takes the player out of her sight.
    virtual void losesSightOfPlayer() = 0;
    // In a near-sight zone a player who is near her counts as seen.
    virtual void seesNearPlayer() = 0;
    // Her close sensor touched the player: the pepper's blindness ends at once.
    virtual void touchesPlayerWhileBlind() = 0;
    // She stands in the zone beside the car, or left it.
    virtual void standsBesideCar(bool beside) = 0;
    // The prison camera shut the player in the cell; the player walked out through its door.
    virtual void playerShutInCell() = 0;
    virtual void playerWalksOutOfCell() = 0;
    // She walked into the cell's doorway: the first time she shuts the door behind the player
    // and searches for 4 s; each later time the door counts as open again.
    virtual void shutsCellDoor() = 0;
    virtual void passesCellDoorAgain() = 0;
    // She walked into the cell under the camera.
    virtual void comesIntoCell() = 0;

    // ---- the traps and the hazard zones of the house
    // Knocked out or frozen: the start of the pepper's reaction does not count, so a blinded
    // Hexla still gets the long sight of a player held by a trap.
    virtual bool downOrFrozen() const = 0;
    // The player is in a hole or a duct.
    virtual bool playerHiddenInHole() const = 0;
    // The sauna zone: she walked in; she walked out (she stays in while the bar is down), and the
    // clocks of her heat are set again for the next time.
    virtual void enteredSauna() = 0;
    virtual void leftSauna() = 0;
    // The player in the sauna counts as hiding.
    virtual void playerInSauna(bool inside) = 0;
    // The sauna door's bar knocked off its hooks.
    virtual void saunaBarKnockedOff() = 0;
};

// Her eye: its sight range, in squared metres, until its next frame recomputes it.
class HexlaSight : public engine::Component {
public:
    virtual void setSeeRange(float squaredMetres) = 0;
};

// A notice that she is gone for a while.
class GoneNotice : public engine::Component {
public:
    virtual void showNotice() = 0;
};

// Her return after a knock-out ("hexlaRestart" on "GameController").
class ReturnRecord : public engine::Component {
public:
    // The player died by a fall or a bite while her knocked-out body lies in the house: the
    // countdown of her return ends at once.
    virtual void playerFellDead() = 0;
};

// Removes her knocked-out body, so that a cut-scene can show her.
void removeKnockedOutBody(engine::World& w);

// A player held fast (by a trap, by the freeze) is seen from far: her eye, when it is on, is
// given the long sight, unless she is knocked out or frozen herself.
void giveLongSight(const ChaseRecord* her, engine::GameObject* eye);

}  // namespace game
