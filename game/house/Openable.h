#pragma once
// The doors, drawers, cabinet doors and lids of the house. Nobody calls an openable: the use ray,
// Hexla's door ray and the day's reset play a named clip on it, and its own per-frame pass
// notices the clip, plays its sound, flips its open flag, tags the object "Untagged" while it
// moves (which keeps every ray off it), switches its navigation obstacle and its collider, and
// gives it its final tag after a fixed delay, whatever happened meanwhile.
//
// One object is the openable: it holds the tag, the clips, this component, the solid collider
// (its first collider) and the trigger that swing or slide with it, its sound source and its own
// navigation obstacle. Its parent holds where it stands closed, since a clip sets the openable's
// own local pose. The members differ only in their tags, clips, delays, sounds and in which of
// these they switch, so one class serves them all and each member's class name is a
// configuration of it (see Openable.cpp for the table).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace engine {
class Collider;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class DoorStopCarve;

class Openable : public engine::Component {
public:
    using Sound = SoundClip;
    struct Member;

    // Scene fields; each member registers the ones it has, in its own declaration order.
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while open
    Sound doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud;
    bool doorLocked = false;                   // the rattle latch
    engine::Ref<engine::NavMeshObstacle> obs;  // its own obstacle, kept when Practice switches it off
    Sound doorLjud, doorLjud2;
    Sound LodaUt, LodaIn;
    engine::Ref<DoorStopCarve> doorStop;  // old doors: the carving of the door stop
    bool DoorBlocked = false;             // old doors: blocked, "doorLockedNoKey"

    void start() override;
    void onDisable() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Routine timerDooropen();
    engine::Routine timerDoorclosed();
    engine::Routine timerDoorlocked();

    const Member& member() const { return *member_; }
    // The member registered under a class name; nullptr for another name.
    static const Member* find(std::string_view className);
    // The tag the member rests in when shut and not locked, and the clips it notices.
    const char* closedTag() const;
    const char* openClip() const;
    const char* closeClip() const;

    static void describe(engine::ClassInfo<Openable>& family);

private:
    void doorPass();
    void oldDoorPass();
    void holdWhileLocked();
    void releaseHold();
    void play(const Sound& clip);
    engine::Collider* solidCollider() const;
    void setSolidCollider(bool on);
    void setInnerdoorCarving(bool on);

    const Member* member_ = nullptr;
    Clips clips_;
    Source source_;
    int moving_ = 0;        // movement routines still waiting
    bool holding_ = false;  // its own obstacle carves because it is locked
};

}  // namespace game
