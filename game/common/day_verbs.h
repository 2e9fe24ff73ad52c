#pragma once
// What the day cycle's folder offers the folders below it: the capture sequences on the player
// ("playerCaught"), which the deaths start, and the day's own record on "GameController"
// ("startNewDay"), whose picture pieces the frame hangs. Each is an interface that the class of
// game/day/ implements (`CaptureSequences`, `DayController`); a writer holds a typed reference to
// it and says what happened. The folders below include this header, never game/day/.
//
// A new writer adds its verb here, in a block named for what happens, and its body beside the
// class's other verbs.

#include "engine/core/component.h"

namespace game {

// The capture sequences: a death becomes the end of the day. The flags that start a sequence are
// the capture's own; a writer asks for the sequence through its verb.
class CaptureRecord : public engine::Component {
public:
    // Hexla has caught the player: the view turns to her and narrows.
    virtual void hexlaTakesPlayer() = 0;
    // The player fell to death (the controller's deadly landing).
    virtual void startFallingDead() = 0;

    // ---- the creatures
    // The attic spider bit the player: the view turns to it.
    virtual void spiderBitesPlayer() = 0;
};

// The day's record: the picture pieces in their frame and the ghost's appearance.
class DayRecord : public engine::Component {
public:
    // Picture piece `n` (1 to 4) now hangs in the frame; others are ignored.
    virtual void pieceHung(int n) = 0;
    // All four pieces hang: the sixth day is granted.
    virtual bool allPiecesHung() const = 0;
    // The ghost's mother has appeared (the book in its place moved the wall).
    virtual void ghostAppeared() = 0;

    // ---- the creatures
    // The teddy lies in its cradle: it is no longer brought home in the mornings.
    virtual void teddyInCradle() = 0;
};

}  // namespace game
