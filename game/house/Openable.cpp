#include "game/house/Openable.h"

#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/house/DoorStopCarve.h"

namespace game {

namespace {
enum class Sounds {
    Door,          // doorOpen (doorUnLockedLjud when it opens from locked), doorClose, doorLockedLjud
    DoorNoUnlock,  // doorOpen, doorClose, doorLockedLjud
    Ljud,          // doorLjud both ways
    Ljud2,         // doorLjud opening, doorLjud2 closing
    Loda,          // LodaUt, LodaIn
    None,
};
// Which colliders entering its trigger it lets through while it moves.
enum class Trigger { None, Any, PlayerOnly };
// Which of its fields a member has (the scene sees only these), in declaration order.
enum class Fields { Doors, SmallDoors, Backdoor, Garde1, Ljud, Kitchen2, Loda, Lid, OldDoor };
}  // namespace

struct Openable::Member {
    const char* name;
    Fields fields;
    const char* closedTag;
    const char* openTag;
    const char* openClip;
    const char* closeClip;
    const char* rattleClip;  // nullptr: it has no locked state of its own
    float openDelay;
    float closedDelay;
    float rattleLatch;
    const char* closedFinalTag;  // what the closed routine writes
    const char* selfCloseClip;   // played on itself 3 s after its open tag; nullptr: it stays open
    Sounds sounds;
    bool carves;            // `Innerdoor` carves from the open notice until the closed routine ends
    bool switchesCollider;  // its collider is off while it moves
    Trigger trigger;
    bool practiceOff;        // in Practice its own obstacle is off from the start
    bool closedClearsLatch;  // the closed routine clears `doorLocked`
    bool oldDoor;            // door stop, `DoorBlocked`, no sounds
    // Our navigation agents follow their path through anything that does not carve, so a door
    // that stays shut for her in these tags (locked, and no member of hers opens it from there)
    // holds her by carving its own obstacle while it rests in them.
    const char* holdTags[2];
};

namespace {
using M = Openable::Member;
constexpr const char* kUntagged = "Untagged";
constexpr const char* kLocked = "innerdoorLocked";

// clang-format off
const M kMembers[] = {
    {"OpenCloseDoors", Fields::Doors, "innerdoorClosed", "innerdoorOpen",
     "InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorLocked", 1, 1, 1, "innerdoorClosed", nullptr,
     Sounds::Door, true, false, Trigger::Any, true, true, false, {kLocked, "steeldoorLocked"}},
    {"OpenCloseSmallDoors", Fields::SmallDoors, "smalldoorClosed", "smalldoorOpen",
     "SmallDoorOpen_d1", "SmallDoorClose_d1", "SmallDoorLocked", 1, 1, 1, "smalldoorClosed", nullptr,
     Sounds::DoorNoUnlock, true, false, Trigger::PlayerOnly, true, false, false, {"smalldoorLocked", nullptr}},
    // The attic-type door: only Hexla opens it (rattling it, then with the "_d3" clip); it locks
    // itself again.
    {"OpenCloseDoorVind", Fields::Doors, kLocked, "innerdoorOpen",
     "InnerdoorOpen_d3", "InnerdoorClose_d3", "InnerdoorLocked_d2", 1, 1, 1.3f, kLocked, "InnerdoorClose_d3",
     Sounds::Door, true, false, Trigger::Any, true, true, false, {nullptr, nullptr}},
    // Nothing plays the back door's clips; it shuts itself with its own close clip so that it
    // would notice its own closing.
    {"OpenCloseBackdoor", Fields::Backdoor, kLocked, "innerdoorOpen",
     "BackDoorOpen", "BackDoorClose", "BackDoorLocked", 1, 1, 1.3f, kLocked, "BackDoorClose",
     Sounds::Door, true, false, Trigger::Any, false, true, false, {kLocked, nullptr}},
    {"OpenCloseGarde1", Fields::Garde1, "garde1Closed", "garde1Open",
     "Garde1Open_d1", "Garde1Close_d1", nullptr, 0.5f, 0.5f, 0, "garde1Closed", nullptr,
     Sounds::Ljud2, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"OpenCloseKitchenDoor1", Fields::Ljud, "kitchenDoor1Closed", "kitchenDoor1Open",
     "KitchenDoor1Open", "KitchenDoor1Close", nullptr, 0.5f, 0.5f, 0, "kitchenDoor1Closed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"OpenCloseKitchenDoor2", Fields::Kitchen2, "kitchenDoor2Closed", "kitchenDoor2Open",
     "KitchenDoor2Open", "KitchenDoor2Close", nullptr, 0.5f, 0.5f, 0, "kitchenDoor2Closed", nullptr,
     Sounds::Ljud, false, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"OpenCloseKyl", Fields::Ljud, "kylClosed", "kylOpen",
     "KylOpen", "KylClose", nullptr, 0.5f, 0.5f, 0, "kylClosed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"openCloseVitrindoorR", Fields::Ljud, "vitrindoorRclosed", "vitrindoorRopen",
     "VitrindoorHallOpen", "VitrindoorHallClose", nullptr, 1, 1, 0, "vitrindoorRclosed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"openCloseVitrindoorL", Fields::Ljud, "vitrindoorLclosed", "vitrindoorLopen",
     "VitrindoorHallLOpen", "VitrindoorHallLClose", nullptr, 1, 1, 0, "vitrindoorLclosed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"openCloseVitrindoorVRL", Fields::Ljud, "vitrindoorVRLclosed", "vitrindoorVRLopen",
     "VitrindoorVRLOpen", "VitrindoorVRLClose", nullptr, 1, 1, 0, "vitrindoorVRLclosed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"openCloseVitrindoorVRR", Fields::Ljud, "vitrindoorVRRclosed", "vitrindoorVRRopen",
     "VitrindoorVRROpen", "VitrindoorVRRClose", nullptr, 1, 1, 0, "vitrindoorVRRclosed", nullptr,
     Sounds::Ljud, true, true, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"OpenCloseLoda1", Fields::Loda, "loda1Closed", "loda1Open",
     "Loda1Open", "Loda1Close", nullptr, 0.5f, 0.5f, 0, "loda1Closed", nullptr,
     Sounds::Loda, false, false, Trigger::None, false, false, false, {nullptr, nullptr}},
    {"OpenCloseLoda2", Fields::Loda, "loda2Closed", "loda2Open",
     "Loda2Open", "Loda2Close", nullptr, 0.5f, 0.5f, 0, "loda2Closed", nullptr,
     Sounds::Loda, false, false, Trigger::None, false, false, false, {nullptr, nullptr}},
    // The car boot starts "bakluckaLocked"; the use ray opens it with the car key like a closed one.
    {"openCloseBaklucka", Fields::Lid, "bakluckaClosed", "bakluckaOpen",
     "bakluckaOpen", "bakluckaClose", nullptr, 1, 1, 0, "bakluckaClosed", nullptr,
     Sounds::DoorNoUnlock, false, false, Trigger::Any, false, true, false, {nullptr, nullptr}},
    {"openCloseMotorhuv", Fields::Lid, "motorhuvClosed", "motorhuvOpen",
     "motorhuvOpen", "motorhuvClose", nullptr, 1, 1, 0, "motorhuvClosed", nullptr,
     Sounds::DoorNoUnlock, false, false, Trigger::Any, false, true, false, {nullptr, nullptr}},
    {"OpenCloseOldDoor", Fields::OldDoor, "doorClosed", "doorOpen",
     "InnerdoorOpen", "InnerdoorClose", nullptr, 2, 2, 0, "doorClosed", nullptr,
     Sounds::None, false, true, Trigger::None, false, false, true, {"doorLockedNoKey", nullptr}},
    {"OpenCloseLeftOldDoor", Fields::OldDoor, "doorLeftClosed", "doorLeftOpen",
     "InnerdoorLeftOpen", "InnerdoorLeftClose", nullptr, 2, 2, 0, "doorLeftClosed", nullptr,
     Sounds::None, false, true, Trigger::None, false, false, true, {"doorLockedNoKey", nullptr}},
};
// clang-format on

constexpr float kSelfCloseAfter = 3;  // after the open tag
constexpr float kBlockedClose = 1;    // a blocked old door's collider comes back after this
constexpr const char* kBlockedTag = "doorLockedNoKey";

void retag(engine::GameObject& o, const char* tag) {
    if (!o.compareTag(tag)) o.setTag(tag);
}
}  // namespace

const Openable::Member* Openable::find(std::string_view className) {
    for (const M& m : kMembers)
        if (className == m.name) return &m;
    return nullptr;
}

const char* Openable::closedTag() const { return member_->closedTag; }
const char* Openable::openClip() const { return member_->openClip; }
const char* Openable::closeClip() const { return member_->closeClip; }

void Openable::start() {
    clips_.bind(&gameObject());
    source_.bind(&gameObject());
    if (!member_->practiceOff || world().settings().getInt(keys::DiffData) != 4) return;
    // In Practice she walks through these doors (her door ray is off there).
    obs = gameObject().getComponent<engine::NavMeshObstacle>();
    if (auto* o = obs.get()) o->setEnabled(false);
}

void Openable::onDisable() {
    // Its routines end for good when its object goes out of the world.
    if (!gameObject().activeInHierarchy()) moving_ = 0;
}

void Openable::update(float) {
    if (member_->oldDoor)
        oldDoorPass();
    else
        doorPass();
}

void Openable::play(const Sound& clip) { source_.playOneShot(clip); }

engine::Collider* Openable::solidCollider() const {
    for (auto* c : gameObject().getComponents<engine::Collider>())
        if (!c->isTrigger) return c;
    return nullptr;
}

void Openable::setSolidCollider(bool on) {
    if (auto* c = solidCollider()) c->setEnabled(on);
}

void Openable::setInnerdoorCarving(bool on) {
    if (auto* o = Innerdoor.get()) o->carving = on;
}

void Openable::doorPass() {
    const Member& m = *member_;
    if (!DoorOpen && clips_.isPlaying(m.openClip)) {
        bool unlocking = m.sounds == Sounds::Door && gameObject().compareTag(kLocked);
        switch (m.sounds) {
            case Sounds::Door:
                play(unlocking ? doorUnLockedLjud : doorOpen);
                break;
            case Sounds::DoorNoUnlock:
                play(doorOpen);
                break;
            case Sounds::Ljud:
            case Sounds::Ljud2:
                play(doorLjud);
                break;
            case Sounds::Loda:
                play(LodaUt);
                break;
            case Sounds::None:
                break;
        }
        DoorOpen = true;
        DoorMoving = true;
        gameObject().setTag(kUntagged);
        releaseHold();
        if (m.carves) setInnerdoorCarving(true);
        if (m.switchesCollider) setSolidCollider(false);
        startRoutine(timerDooropen());
    }
    if (DoorOpen) {
        if (!clips_.isPlaying(m.closeClip)) return;
        switch (m.sounds) {
            case Sounds::Door:
            case Sounds::DoorNoUnlock:
                play(doorClose);
                break;
            case Sounds::Ljud:
                play(doorLjud);
                break;
            case Sounds::Ljud2:
                play(doorLjud2);
                break;
            case Sounds::Loda:
                play(LodaIn);
                break;
            case Sounds::None:
                break;
        }
        DoorOpen = false;
        DoorMoving = true;
        gameObject().setTag(kUntagged);
        if (m.switchesCollider) setSolidCollider(false);
        startRoutine(timerDoorclosed());
    }
    if (m.rattleClip && !doorLocked && clips_.isPlaying(m.rattleClip)) {
        doorLocked = true;
        play(doorLockedLjud);
        startRoutine(timerDoorlocked());
    }
    holdWhileLocked();
}

void Openable::oldDoorPass() {
    const Member& m = *member_;
    auto carveStop = [this](bool on) {
        if (auto* stop = doorStop.get()) stop->doorOpenCarve = on;
    };
    if (!DoorOpen && clips_.isPlaying(m.openClip)) {
        DoorOpen = true;
        gameObject().setTag(kUntagged);
        releaseHold();
        carveStop(true);
        setSolidCollider(false);
        startRoutine(timerDooropen());
    }
    if (DoorOpen && clips_.isPlaying(m.closeClip)) {
        DoorOpen = false;
        gameObject().setTag(kUntagged);
        carveStop(false);
        setSolidCollider(false);
        startRoutine(timerDoorclosed());
    }
    if (DoorBlocked) retag(gameObject(), kBlockedTag);
    holdWhileLocked();
}

void Openable::releaseHold() {
    if (!holding_) return;
    holding_ = false;
    auto* own = gameObject().getComponent<engine::NavMeshObstacle>();
    // When its own obstacle is `Innerdoor`, the open notice has it carve on.
    if (own && !(member_->carves && own == Innerdoor.get())) own->carving = false;
}

void Openable::holdWhileLocked() {
    const Member& m = *member_;
    if (DoorOpen || moving_ > 0) return;
    bool locked = false;
    for (const char* t : m.holdTags)
        if (t && gameObject().compareTag(t)) locked = true;
    if (locked == holding_) return;
    holding_ = locked;
    if (auto* own = gameObject().getComponent<engine::NavMeshObstacle>()) own->carving = locked;
}

engine::Routine Openable::timerDooropen() {
    const Member& m = *member_;
    ++moving_;
    co_await engine::wait(m.openDelay);
    --moving_;
    gameObject().setTag(m.openTag);
    DoorMoving = false;
    if (m.switchesCollider) setSolidCollider(true);
    if (!m.selfCloseClip) co_return;
    co_await engine::wait(kSelfCloseAfter);
    clips_.play(m.selfCloseClip);
}

engine::Routine Openable::timerDoorclosed() {
    const Member& m = *member_;
    ++moving_;
    if (m.oldDoor && DoorBlocked) {
        co_await engine::wait(kBlockedClose);
        --moving_;
        setSolidCollider(true);
        co_return;
    }
    co_await engine::wait(m.closedDelay);
    --moving_;
    gameObject().setTag(m.closedFinalTag);
    if (m.carves) setInnerdoorCarving(false);
    if (m.switchesCollider) setSolidCollider(true);
    if (m.closedClearsLatch) doorLocked = false;
    DoorMoving = false;
}

engine::Routine Openable::timerDoorlocked() {
    co_await engine::wait(member_->rattleLatch);
    doorLocked = false;
}

void Openable::onTriggerEnter(engine::Collider& other) {
    const Member& m = *member_;
    if (m.trigger == Trigger::None) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    engine::Collider* door = solidCollider();
    if (!physics || !door) return;
    engine::GameObject& o = other.gameObject();
    if (m.trigger == Trigger::PlayerOnly) {
        // Only the player, through its character controller: it passes while the door moves
        // and collides again once the door is at rest.
        if (!o.compareTag("Player")) return;
        if (auto* cc = o.getComponent<engine::CharacterController>()) physics->ignoreCollision(door, cc, DoorMoving);
        return;
    }
    // A player who walks into a swinging door passes through it; any entry with the door at rest
    // makes the pair collide again.
    engine::Collider* theirs = o.getComponent<engine::Collider>();
    if (!theirs) return;
    if (!DoorMoving)
        physics->ignoreCollision(door, theirs, false);
    else if (o.compareTag("Player"))
        physics->ignoreCollision(door, theirs, true);
}

void Openable::describe(engine::ClassInfo<Openable>& family) {
    for (const M& m : kMembers) {
        const M* member = &m;
        auto& c = family.configuration(m.name, [member](Openable& o) { o.member_ = member; });
        FIELD(c, DoorOpen);
        switch (m.fields) {
            case Fields::Doors:
            case Fields::Backdoor:
                FIELD(c, DoorMoving);
                FIELD(c, Innerdoor);
                FIELD(c, doorOpen);
                FIELD(c, doorClose);
                FIELD(c, doorLockedLjud);
                FIELD(c, doorUnLockedLjud);
                FIELD(c, doorLocked);
                // Its own obstacle, taken when Practice switches it off.
                if (m.fields == Fields::Doors) FIELD(c, obs).optional();
                break;
            case Fields::SmallDoors:
                FIELD(c, DoorMoving);
                FIELD(c, Innerdoor);
                FIELD(c, doorOpen);
                FIELD(c, doorClose);
                FIELD(c, doorLocked);
                FIELD(c, doorLockedLjud);
                FIELD(c, obs).optional();
                break;
            case Fields::Garde1:
                FIELD(c, Innerdoor);
                FIELD(c, doorLjud);
                FIELD(c, doorLjud2);
                break;
            case Fields::Ljud:
                FIELD(c, Innerdoor);
                FIELD(c, doorLjud);
                break;
            case Fields::Kitchen2:
                FIELD(c, doorLjud);
                break;
            case Fields::Loda:
                FIELD(c, LodaUt);
                FIELD(c, LodaIn);
                break;
            case Fields::Lid:
                FIELD(c, DoorMoving);
                FIELD(c, doorOpen);
                FIELD(c, doorClose);
                // The lids never rattle or unlock: these two play nothing.
                FIELD(c, doorLockedLjud).optional();
                FIELD(c, doorUnLockedLjud).optional();
                FIELD(c, doorLocked);
                break;
            case Fields::OldDoor:
                FIELD(c, doorStop);
                FIELD(c, DoorBlocked);
                break;
        }
    }
}

}  // namespace game
