/*
 * Drives the closing of the house's openables from one table that pairs a member with its clip.
 * resetDays plays the clips from it, and describe registers the fields from the same rows, so a
 * new openable needs a member and a row and no further code.
 */
#include "game/day/OpenablesReset.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

using R = OpenablesReset;

// The size is written out as 33: 10 doors, 12 drawers, the kylDoor, 6 kitchen doors and 4 vitrin
// doors. Keep it equal to the number of rows, because a larger size would add empty entries whose
// null member pointer resetDays would then follow.
const OpenablesReset::Entry OpenablesReset::kEntries[33] = {
    {"door1", &R::door1, "InnerdoorClose_d2"},
    {"door2", &R::door2, "InnerdoorClose_d2"},
    {"door3", &R::door3, "InnerdoorClose_d2"},
    {"door4", &R::door4, "InnerdoorClose_d2"},
    {"door5", &R::door5, "SmallDoorClose_d1"},
    {"door6", &R::door6, "SmallDoorClose_d1"},
    {"door7", &R::door7, "Garde1Close_d1"},
    {"door8", &R::door8, "Garde1Close_d1"},
    {"door9", &R::door9, "Garde1Close_d1"},
    {"door10", &R::door10, "SmallDoorClose_d1"},
    {"loda1", &R::loda1, "Loda1Close"},
    {"loda2", &R::loda2, "Loda1Close"},
    {"loda3", &R::loda3, "Loda2Close"},
    {"loda4", &R::loda4, "Loda2Close"},
    {"loda5", &R::loda5, "Loda2Close"},
    {"loda6", &R::loda6, "Loda2Close"},
    {"loda7", &R::loda7, "Loda2Close"},
    {"loda8", &R::loda8, "Loda2Close"},
    {"loda9", &R::loda9, "Loda2Close"},
    {"loda10", &R::loda10, "Loda2Close"},
    {"loda11", &R::loda11, "Loda1Close"},
    {"loda12", &R::loda12, "Loda1Close"},
    {"kylDoor", &R::kylDoor, "KylClose"},
    {"kitchenDoor1", &R::kitchenDoor1, "KitchenDoor1Close"},
    {"kitchenDoor2", &R::kitchenDoor2, "KitchenDoor1Close"},
    {"kitchenDoor3", &R::kitchenDoor3, "KitchenDoor1Close"},
    {"kitchenDoor4", &R::kitchenDoor4, "KitchenDoor1Close"},
    {"kitchenDoor5", &R::kitchenDoor5, "KitchenDoor2Close"},
    {"kitchenDoor6", &R::kitchenDoor6, "KitchenDoor2Close"},
    {"vitrinDoor1", &R::vitrinDoor1, "VitrindoorVRLClose"},
    {"vitrinDoor2", &R::vitrinDoor2, "VitrindoorVRRClose"},
    {"vitrinDoor3", &R::vitrinDoor3, "VitrindoorHallLClose"},
    {"vitrinDoor4", &R::vitrinDoor4, "VitrindoorHallClose"},
};

void OpenablesReset::resetDays() {
    // The member pointer picks this object's own reference for the row, which may be empty.
    for (const Entry& e : kEntries) Clips((this->*e.object).get()).play(e.clip);
}

void OpenablesReset::describe(engine::ClassInfo<OpenablesReset>& c) {
    // The house holds the openables it has; a slot without one closes nothing.
    for (const Entry& e : kEntries) c.field(e.field, e.object).optional().plays({e.clip});
    METHOD(c, resetDays);
}

}  // namespace game
