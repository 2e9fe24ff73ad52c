// The 43 item tags of the interaction ray, as one table: a press on each loose item takes it into
// the hand (its flag alone, its model, its clip), and the drop button leaves its loose copy at
// the drop point (the freeze trap at its own), with the flags other parts read set and cleared.

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "game/escape/CarState.h"
#include "game/hexla/EnemyAIHexla.h"
#include "tests/game/items/items_fixture.h"
#include "tests/support/fields.h"

using namespace items_test;

namespace {

// One item and what a press on it must change. Empty strings, never null pointers, mark what does
// not apply, because the test looks at the first character of several fields without checking the
// pointer.
struct Row {
    // Also names the loose object: the test looks for Item_ followed by this tag to see that it
    // has gone.
    const char* tag;
    const char* have;   // "" for the shell, which goes into the shotgun
    // For most rows this is also the name of the copy left by a drop. The arrow and the shell
    // differ, because there the weapon is what falls.
    const char* model;  // shown in the hand
    const char* name;   // "" for the vases and the note
    const char* clip;
    // Given as an item tag, so the weapon is picked up by the same steps as any other item. Only
    // the arrow and ammo rows set it.
    const char* before = "";  // the weapon that must be in hand first, and its flag
    const char* beforeHave = "";
};

// clang-format off
const Row kTable[] = {
    {"avbitare", "haveAvbitare", "avbitare", "AvbitarTongText", "plockaUppObject"},
    {"hammer", "haveHammare", "hammare", "hammerText", "plockaUppObject"},
    {"vas", "havevas", "vas", "", "plockaUppObject"},
    {"vas2", "havevas2", "vas2", "", "plockaUppObject"},
    {"safekey", "havesafeKey", "safeKey", "safeKeyText", "plockaUppNyckel"},
    {"exitkey", "haveexitKey", "exitKey", "HusnyckelText", "plockaUppNyckel"},
    {"hanglockkey", "havehanglockKey", "hanglockKey", "hangLockKeyText", "plockaUppNyckel"},
    {"dpadlockCode", "havepadlockCode", "padlockCode", "padlockCodeText", "plockaUppObject"},
    {"armborst", "havearmborst", "armborst", "CrossbowText", "plockaUppCrossbow"},
    {"arrow", "haveArrow", "arrowArmborst", "TranquilizerDartText", "plockaUppObject", "armborst", "havearmborst"},
    {"weaponkey", "haveweaponKey", "weaponKey", "weaponKeyText", "plockaUppObject"},
    {"screwdriver", "havescrewdriver", "screwdriver", "screwdriverText", "plockaUppObject"},
    {"plankawalk", "haveplanka", "planka", "plankText", "plockaUppObject"},
    {"battery", "havebattery", "battery", "batteryText", "plockaUppObject"},
    {"tb1", "havetb1", "tb1", "tavelbitText", "plockaUppObject"},
    {"tb2", "havetb2", "tb2", "tavelbitText", "plockaUppObject"},
    {"tb3", "havetb3", "tb3", "tavelbitText", "plockaUppObject"},
    {"tb4", "havetb4", "tb4", "tavelbitText", "plockaUppObject"},
    {"playhousekey", "haveplayhouseKey", "playhouseKey", "playhouseKeyText", "plockaUppNyckel"},
    {"melon", "havemelon", "melon", "melonText", "plockaUppObject"},
    {"teddy", "haveteddy", "teddy", "teddyText", "pickUpTeddy"},
    {"kugg1", "havekugg1", "kugg1", "cogwheelText", "plockaUppObject"},
    {"kugg2", "havekugg2", "kugg2", "cogwheelText", "plockaUppObject"},
    {"message", "havemessage", "message", "", "plockaUppObject"},
    {"brunnsvevpickup", "havebrunnsvev", "brunnsvev", "winchhandleText", "plockaUppObject"},
    {"shotgun", "haveoldShotgun", "oldShotgun", "ShotgunText", "plockaUppObject"},
    {"ammo", "", "ammo", "AmmoText", "plockaUppObject", "shotgun", "haveoldShotgun"},
    {"shotgunp1", "havegunDel1", "gunDel1", "PartOfShotgunText", "plockaUppObject"},
    {"shotgunp2", "havegunDel2", "gunDel2", "PartOfShotgunText", "plockaUppObject"},
    {"shotgunp3", "havegunDel3", "gunDel3", "PartOfShotgunText", "plockaUppObject"},
    {"carkey", "havecarKey", "carKey", "carKeyText", "plockaUppObject"},
    {"topplock", "havetopplock", "topplock", "EnginePartText", "plockaUppObject"},
    {"carbattery", "havecarbattery", "carbattery", "CarBatteryText", "plockaUppObject"},
    {"gascan", "havegascan", "gascan", "GasolineCanText", "pickUpGascan"},
    {"wrench", "havewrench", "wrench", "WrenchText", "plockaUppObject"},
    {"sparkplug", "havesparkplug", "sparkplug", "SparkPlugText", "plockaUppObject"},
    {"meat", "havemeat", "meat", "MeatText", "plockaUppObject"},
    {"specialkey", "havespecialkey", "specialkey", "specialKeyText", "plockaUppObject"},
    {"book", "havebook", "book", "bookText", "plockaUppObject"},
    {"pepperspray", "havepepperspray", "pepperspray", "peppersprayText", "plockaUppObject"},
    {"remotecontrol", "haveremote", "remote", "RemoteControlText", "plockaUppObject"},
    {"birdseed", "havebirdSeed", "birdSeed", "BirdSeedText", "plockaUppObject"},
    {"freezetrap", "havefreezeTrap", "freezeTrap", "freezeTrapText", "plockaUppObject"},
};
// clang-format on

const char* const kPickUpClips[] = {"plockaUppObject", "plockaUppNyckel", "plockaUppCrossbow", "pickUpTeddy",
                                    "pickUpGascan"};

}  // namespace

TEST(ItemTable, EveryItemTagIsPickedUpIntoItsOwnFlagAndModelAndDroppedAsItsCopy) {
    // Guards the table itself, so that a row lost or added by accident does not change the
    // coverage unnoticed.
    ASSERT_EQ(std::size(kTable), 43u);
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.tag);
        // A new world for each row, so that flags, clip counts and dropped copies do not carry
        // over.
        Items w;
        // The complete set of flags that may be set after the press, not just the new one. A flag
        // left behind by another item therefore fails the comparison. For the arrow it holds
        // havearmborst and haveArrow, for the shell only haveoldShotgun.
        std::vector<std::string> expected;
        if (*row.before) {
            w.loose(row.before);
            w.t.step();
            w.press();
            w.t.step();
            expected.push_back(row.beforeHave);
        }
        if (*row.have) expected.push_back(row.have);
        // Both lists are sorted because the order in which the flags are reported does not matter
        // here.
        std::sort(expected.begin(), expected.end());

        w.loose(row.tag);
        w.t.step();
        EXPECT_TRUE(w.shown("HUD/PickUpButton"));
        EXPECT_TRUE(w.shown("HUD/MittenRing"));
        if (*row.name) {
            EXPECT_TRUE(w.text(row.name));
        }
        // Looking at an item must not take it. The one flag allowed is that of the weapon picked
        // up beforehand.
        EXPECT_TRUE(w.have().size() == (*row.before ? 1u : 0u)) << "nothing is taken before a press";

        w.press();
        w.t.step();
        auto have = w.have();
        std::sort(have.begin(), have.end());
        EXPECT_EQ(have, expected);
        EXPECT_TRUE(w.held(row.model));
        EXPECT_FALSE(w.shown("HUD/MittenRing"));
        if (*row.name) {
            EXPECT_FALSE(w.text(row.name));
        }
        EXPECT_EQ(w.t.find(std::string("Item_") + row.tag), nullptr) << "the loose item is gone";
        // Every pick-up clip is counted, so a wrong clip played alongside the right one is caught
        // too.
        for (const char* c : kPickUpClips) {
            size_t n = std::string(c) == row.clip ? 1 : 0;
            // The weapon's own pick-up adds to the count. For the arrow that gives one
            // plockaUppCrossbow and one plockaUppObject, for the shell two plockaUppObject.
            if (*row.before &&
                std::string(c) == (std::string(row.before) == "armborst" ? "plockaUppCrossbow" : "plockaUppObject"))
                ++n;
            EXPECT_EQ(w.played(c), n) << c;
        }

        auto* ai = w.t.find("HexlaParent")->getComponent<game::EnemyAIHexla>();
        auto* car = w.t.find("GameController")->getComponent<game::CarState>();
        // Checked for every row, so it also shows that the other 42 items leave this flag alone.
        // The car key's flag below is checked in the same way.
        EXPECT_EQ(testing_support::field<bool>(*ai, "playerHaveTeddy"), std::string(row.tag) == "teddy");
        EXPECT_EQ(car->playerHaveCarKey, std::string(row.tag) == "carkey");

        // The drop leaves the copy of what is in hand: for the arrow and the shell, the weapon.
        w.pressDrop();
        w.t.step();
        EXPECT_TRUE(w.have().empty());
        // The shotgun's tag is shotgun but its model and copy are called oldShotgun, so the name
        // cannot be taken from row.before.
        std::string dropped = std::string(row.tag) == "arrow"  ? "armborst"
                              : std::string(row.tag) == "ammo" ? "oldShotgun"
                                                               : row.model;
        EXPECT_FALSE(w.held(dropped));
        GameObject* copy = w.copyOf(dropped);
        // Fatal, since the position of the copy is read below.
        ASSERT_NE(copy, nullptr);
        const char* point = std::string(row.tag) == "freezetrap" ? "DropPointFreezeTrap" : "DropPoint";
        // Positions are floating point, so they are compared within a millimetre.
        EXPECT_LT(glm::distance(copy->transform().position(), w.t.find(point)->transform().position()), 1e-3f);
        // For the teddy and the car key this is where the flag must go back to false. For the
        // other rows it confirms that the drop did not set it.
        EXPECT_FALSE(testing_support::field<bool>(*ai, "playerHaveTeddy"));
        EXPECT_FALSE(car->playerHaveCarKey);
        if (std::string(row.tag) == "arrow") {
            EXPECT_NE(w.copyOf("arrow"), nullptr) << "the arrow falls with the crossbow";
        }
    }
}
