#pragma once
// The rows of the interaction ray's two tables (private to the ray's sources).

#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"

namespace game {

// An item tag: the have flag a pick-up sets, the model shown in the hand, the name shown while
// the ray rests on the item, the clip of the pick-up, and what differs from a plain pick-up.
struct InteractionRay::ItemRow {
    enum Kind { Plain, Crossbow, Arrow, Melon, Teddy, Shotgun, Shell, CarKey, PepperSpray, Remote };
    const char* tag;
    bool InventoryController::*have;  // the shell has none: it goes into the shotgun
    Obj InteractionRay::*held;
    Obj InteractionRay::*name;  // the vases and the note have none
    SoundClip InteractionRay::*clip;
    Kind kind = Plain;
};

// A target tag: what a use there does, the have flag it needs (none for levers and springs),
// the text a failed use shows, and whether the item in hand is used up.
struct InteractionRay::TargetRow {
    enum Action {
        BlueCable,
        BlueCableCellar,
        BlueCableAttic,
        DoorPlank,
        AtticPlank,
        ExitDoor,
        HangLock,
        HangLockGarage,
        PlayhousePadlock,
        CodePadlock,
        BatteryHolder,
        Safe,
        WeaponCabinet,
        PictureFrame,
        Screw1,
        Screw2,
        Camera,
        GuillotineSpot,
        Cogwheels,
        Well,
        ScrewOut1,
        ScrewOut2,
        ScrewOut3,
        ScrewOut4,
        HeadBolt,
        HeadPlace,
        CarBatteryPlace,
        FuelTank,
        SparkPlugPlace,
        SpiderPlate,
        AtticLock,
        BookPlace,
        Lever,
        LockMotor,
        RemoteLock,
        BirdSeedBowl,
        Spring1,
        PrisonDoor,
        Spring2,
    };
    enum Item { Kept, UsedUp, None };
    const char* tag;
    Action action;
    bool InventoryController::*needs;  // nullptr: acts on every press
    Obj InteractionRay::*message;      // shown by a failed use
    Item item;
};

}  // namespace game
