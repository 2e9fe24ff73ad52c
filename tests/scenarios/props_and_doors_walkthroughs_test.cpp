// The set pieces met in the house as shipped, played from their walkthroughs: the scare props on
// the ground floor, each acting as the player walks into it, and the screw plate in the cellar,
// whose screws go 0.8 s after the screwdriver turns them, with Hexla held off; the guillotine in
// the cellar, whose blow brings her down to its marker, and cuts the melon laid under it; the
// bell and the falling picture in the living room, each calling her to its marker; the remote,
// which opens the closet's door only when pressed by its lock; the prison cell, shut on the player by
// its camera and broken out of by its springs; the steel door, opened after the shotgun's shot at its
// slide lock; the secret door in the cellar, set ajar by its button and swung wide by the step before
// it; the garage's back door, slid open by its plate while the player stands on it; the grate over
// the hole under the cellar stairs, swung in by the player crawling into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/walkthrough_play.h"

using testing_support::Played;
using testing_support::soundStarts;

namespace {

// Plays the walkthrough, every step of which must be done and none failed.
Played play(const char* name) {
    Played r = testing_support::play(testing_support::shipped(name), std::string("set-piece-") + name);
    testing_support::playedThrough(r, name);
    return r;
}

// Each time a watched field took each value: "path=value" to the times.
std::map<std::string, std::vector<double>> changes(const Played& r) {
    std::map<std::string, std::vector<double>> out;
    for (auto& e : r.trace) {
        if (e["kind"] == "watch") out[e["path"].get<std::string>() + "=" + e["value"].dump()].push_back(e["time"]);
        if (e["kind"] == "active")
            out[e["object"].get<std::string>() + ".active=" + e["active"].dump()].push_back(e["time"]);
    }
    return out;
}

// The times at which the clip's sounds did `event` ("start" or "stop").
std::vector<double> soundTimes(const Played& r, const char* clip, const char* event) {
    std::vector<double> out;
    for (auto& e : r.trace)
        if (e["kind"] == "sound" && e["event"] == event && e["clip"] == clip) out.push_back(e["time"]);
    return out;
}

// Where the player stood when the last drive arrived.
std::vector<double> lastArrival(const Played& r) {
    std::vector<double> at;
    for (auto& e : r.trace)
        if (e["kind"] == "drive" && e["state"] == "arrived") at = e["position"].get<std::vector<double>>();
    return at;
}

}  // namespace

TEST(SetPieceWalkthroughs, EachScarePropActsAsThePlayerWalksIntoIt) {
    Played r = play("scare_props.json");
    auto at = changes(r);
    const std::string mannequin = "Scares/Mannequin.manikinMove.startStopMoving";
    ASSERT_GE(at[mannequin + "=true"].size(), 1u) << "the mannequin never turned";
    ASSERT_GE(at[mannequin + "=false"].size(), 2u);
    EXPECT_NEAR(at[mannequin + "=false"][1] - at[mannequin + "=true"][0], 5.0, 0.05) << "it watches for 5 s";
    EXPECT_EQ(soundStarts(r, "manakinLook"), 1u) << "its creak sounds the first time only";

    EXPECT_EQ(at["Scares/SkullTrigger.skullTrigger.skullFallen=true"].size(), 1u) << "the skull drops once";

    // The wind loops from each entry into its zone to the leave that follows.
    const std::string loop = "Scares/SkibidiTrigger.SkibidiTrigger.isPlaying";
    auto& on = at[loop + "=true"];
    auto& off = at[loop + "=false"];
    ASSERT_GE(on.size(), 1u);
    ASSERT_EQ(off.size(), on.size() + 1) << "off at first, and off again after each entry";
    for (size_t k = 0; k < on.size(); ++k) EXPECT_LT(on[k], off[k + 1]);
    EXPECT_EQ(soundStarts(r, "atticWind"), on.size());
}

TEST(SetPieceWalkthroughs, TheScrewdriverTurnsOutBothScrewsAndThePlateIsLetGo) {
    auto at = changes(play("screw_plates.json"));
    const std::string plate = "Targets/ScrewPlate.skruvplatta.";
    for (const char* key : {"skruv1", "skruv2", "skruvBorta"}) ASSERT_EQ(at[plate + key + "=true"].size(), 1u) << key;
    double one = at[plate + "skruv1=true"][0], two = at[plate + "skruv2=true"][0];
    ASSERT_EQ(at["Targets/Screw1.active=false"].size(), 1u);
    ASSERT_EQ(at["Targets/Screw2.active=false"].size(), 1u);
    EXPECT_NEAR(at["Targets/Screw1.active=false"][0] - one, 0.8, 0.05);
    EXPECT_NEAR(at["Targets/Screw2.active=false"][0] - two, 0.8, 0.05);
    EXPECT_LT(one, two);
    EXPECT_NEAR(at[plate + "skruvBorta=true"][0], two, 0.05) << "released once the last is out";
}

TEST(SetPieceWalkthroughs, TheGuillotinesBlowBringsHexlaToItsMarker) {
    auto at = changes(play("guillotine.json"));
    const std::string ai = "HexlaParent.EnemyAIHexla.";
    ASSERT_EQ(at["Targets/GiljoLever.tag=\"Untagged\""].size(), 1u) << "the lever was pulled once";
    ASSERT_EQ(at[ai + "hexlaHearObject=true"].size(), 1u);
    double blow = at[ai + "hexlaHearObject=true"][0];
    EXPECT_LT(blow - at["Targets/GiljoLever.tag=\"Untagged\""][0], 0.5) << "the blade falls through the trigger";
    ASSERT_EQ(at[ai + "target=\"TempNavObjects(Clone)\""].size(), 1u) << "she makes for the marker";
    EXPECT_NEAR(at[ai + "target=\"TempNavObjects(Clone)\""][0], blow, 0.1);
    ASSERT_EQ(at["Targets/GiljoLever.tag=\"giljotinspak\""].size(), 2u);
    EXPECT_NEAR(at["Targets/GiljoLever.tag=\"giljotinspak\""][1] - blow, 1.6, 0.05) << "the lever is ready again";
    ASSERT_EQ(at[ai + "HexlaSearching=true"].size(), 1u) << "she reached the marker";
    EXPECT_GT(at[ai + "HexlaSearching=true"][0], blow);
}

namespace {

// The noise was heard once, she made for the marker it left and reached it, and the player was not
// caught on the way.
void expectSheCameToTheMarker(const Played& r) {
    auto at = changes(r);
    EXPECT_EQ(soundStarts(r, "PCaught"), 0u);
    const std::string ai = "HexlaParent.EnemyAIHexla.";
    ASSERT_EQ(at[ai + "hexlaHearObject=true"].size(), 1u);
    double heard = at[ai + "hexlaHearObject=true"][0];
    ASSERT_GE(at[ai + "target=\"TempNavObjects(Clone)\""].size(), 1u) << "she makes for the marker";
    EXPECT_GE(at[ai + "target=\"TempNavObjects(Clone)\""][0], heard);
    ASSERT_EQ(at[ai + "HexlaSearching=true"].size(), 1u) << "she reached the marker";
    EXPECT_GT(at[ai + "HexlaSearching=true"][0], heard);
}

}  // namespace

TEST(SetPieceWalkthroughs, TheMelonLaidUnderTheBladeIsCutAndShowsItsKey) {
    Played r = play("guillotine_melon.json");
    auto at = changes(r);
    const std::string trigger = "Targets/GiljotinTrigger.giljotinTrigger.meloninPlace";
    ASSERT_EQ(at[trigger + "=true"].size(), 1u) << "the melon laid on the block";
    ASSERT_EQ(at["Targets/GiljoKey.active=true"].size(), 1u) << "the key shows";
    double cut = at["Targets/GiljoKey.active=true"][0];
    ASSERT_EQ(at[trigger + "=false"].size(), 2u);
    EXPECT_NEAR(at[trigger + "=false"][1], cut, 0.05) << "the melon is cut once";
    EXPECT_NEAR(at["Targets/CutMelon.active=true"][0], cut, 0.05);
    EXPECT_NEAR(at["Targets/MelonInPlace.active=false"].back(), cut, 0.05);
    // The cut, and the blow itself, which finds no marker of hers to swap yet.
    EXPECT_EQ(soundStarts(r, "melonCut"), 2u);
    expectSheCameToTheMarker(r);
}

TEST(SetPieceWalkthroughs, TheBellAndThePictureEachCallHexlaToTheirMarker) {
    auto bell = play("bell.json");
    EXPECT_EQ(soundStarts(bell, "klocka"), 1u) << "one ring";
    EXPECT_EQ(soundStarts(bell, "squid"), 1u) << "and its second sound";
    expectSheCameToTheMarker(bell);

    auto picture = play("falling_picture.json");
    EXPECT_EQ(soundStarts(picture, "pictureFall1") + soundStarts(picture, "pictureFall2"), 1u);
    expectSheCameToTheMarker(picture);
}

TEST(SetPieceWalkthroughs, TheRemoteOpensTheClosetOnlyNearItsLock) {
    Played r = play("remote_lock.json");
    auto at = changes(r);
    const std::string hint = "HUD/MessageTexts/NeedToGetCloserText.active=";
    ASSERT_EQ(at[hint + "true"].size(), 1u) << "the hint shows once, for the press far from the lock";
    ASSERT_GE(at[hint + "false"].size(), 1u);
    EXPECT_NEAR(at[hint + "false"].back() - at[hint + "true"][0], 3.0, 0.05);
    const std::string unlocked = "HUD/RemoteAndSpray/UseRemoteButton.UseRemote.doorUnlocked=true";
    ASSERT_EQ(at[unlocked].size(), 1u);
    EXPECT_GT(at[unlocked][0], at[hint + "true"][0]);
    EXPECT_NEAR(at["SetPieces/Closet/ClosetDoor/Door.tag=\"smalldoorClosed\""][0], at[unlocked][0], 0.05);
    EXPECT_NEAR(at["SetPieces/RemoteLockZone/LockOpen.active=true"][0], at[unlocked][0], 0.05);
    EXPECT_NEAR(at["Targets/RemoteLock.active=false"][0], at[unlocked][0], 0.05);
    EXPECT_EQ(soundStarts(r, "remoteClick"), 2u) << "each press clicks";
    EXPECT_EQ(at["SetPieces/Closet/ClosetDoor/Door.tag=\"smalldoorOpen\""].size(), 1u) << "the use ray opens it";
}

TEST(SetPieceWalkthroughs, TheCameraShutsThePlayerInTheCellAndTheSpringsBreakItOpen) {
    Played r = play("prison_cell.json");
    auto at = changes(r);
    const std::string door = "House/Cellar/prisonDoor.";
    ASSERT_EQ(at["Targets/Cell/CameraSeeTrigger.cameraSeeTrigger.camSee=true"].size(), 1u);
    double seen = at["Targets/Cell/CameraSeeTrigger.cameraSeeTrigger.camSee=true"][0];
    ASSERT_EQ(at[door + "tag=\"prisondoorlocked\""].size(), 1u);
    EXPECT_NEAR(at[door + "tag=\"prisondoorlocked\""][0] - seen, 1.0, 0.05) << "locked a second after it shuts";
    EXPECT_EQ(soundStarts(r, "prisonDoorClose"), 1u);
    ASSERT_EQ(at[door + "prisonDoorOpenClose.sprint2Bort=true"].size(), 1u);
    double second = at[door + "prisonDoorOpenClose.sprint2Bort=true"][0];
    EXPECT_LT(at[door + "prisonDoorOpenClose.sprint1Bort=true"][0], second);
    EXPECT_NEAR(at[door + "prisonDoorOpenClose.doorFree=true"][0], second, 0.05);
    ASSERT_EQ(at[door + "tag=\"Untagged\""].size(), 2u) << "untagged at first, and again as it falls";
    EXPECT_NEAR(at[door + "tag=\"Untagged\""][1] - second, 2.0, 0.05);
}

TEST(SetPieceWalkthroughs, TheSteelDoorOpensAfterItsSlideLockIsShot) {
    Played r = play("steel_door.json");
    auto at = changes(r);
    const std::string door = "House/GroundFloor/DoorLiving/Door.tag=";
    ASSERT_EQ(at[door + "\"innerdoorClosed\""].size(), 1u) << "the shot made it an inner door";
    double freed = at[door + "\"innerdoorClosed\""][0];
    EXPECT_EQ(soundStarts(r, "slideLockOpen"), 1u);
    ASSERT_EQ(at["SetPieces/SteelDoorLock.active=false"].size(), 1u);
    EXPECT_NEAR(at["SetPieces/SteelDoorLock.active=false"][0] - freed, 1.0, 0.05) << "the lock is gone a second later";
    EXPECT_EQ(at[door + "\"innerdoorOpen\""].size(), 1u) << "the use ray opens it";
}

TEST(SetPieceWalkthroughs, TheSecretDoorsButtonSetsItAjarAndTheStepBeforeItSwingsItWide) {
    Played r = play("secret_door.json");
    auto at = changes(r);
    const std::string trigger = "UseRayPieces/SecretDoorTrigger.active=";
    ASSERT_EQ(at[trigger + "true"].size(), 1u) << "the button switched the trigger on";
    EXPECT_EQ(soundStarts(r, "secretButton"), 1u);
    ASSERT_EQ(at["UseRayPieces/SecretDoor/DoorSound.active=true"].size(), 1u) << "the step swung the door wide";
    double wide = at["UseRayPieces/SecretDoor/DoorSound.active=true"][0];
    EXPECT_GT(wide, at[trigger + "true"][0]);
    EXPECT_EQ(soundStarts(r, "bookshelfMove"), 1u);
    ASSERT_EQ(at[trigger + "false"].size(), 1u) << "the trigger is gone once used";
    EXPECT_NEAR(at[trigger + "false"][0], wide, 0.05);
    auto end = lastArrival(r);
    ASSERT_EQ(end.size(), 3u);
    EXPECT_LT(end[0], -0.3) << "the player went through into the recess behind the wall";
}

TEST(SetPieceWalkthroughs, TheGaragesBackDoorSlidesOpenWhileThePlayerStandsOnItsPlate) {
    Played r = play("pressure_plate.json");
    auto at = changes(r);
    const std::string door = "Plates/BackDoor.doorSlide.";
    auto& on = at[door + "plattaTryck=true"];
    auto& off = at[door + "plattaTryck=false"];
    ASSERT_EQ(on.size(), 2u) << "stepped on twice";
    ASSERT_EQ(off.size(), 3u) << "off at first, and after each step off";
    EXPECT_EQ(at["PlankPuzzle.haveObjects.playerStandOnPlatta=true"], on) << "the puzzle's record follows the plate";
    auto& open = at[door + "maxH=true"];
    auto& shut = at[door + "maxV=true"];
    ASSERT_EQ(open.size(), 2u);
    ASSERT_EQ(shut.size(), 3u) << "shut at its start, and after each step off";
    for (size_t k = 0; k < 2; ++k) {
        // 4.3 m at 3 m/s, from the press; back as far from the step off.
        EXPECT_NEAR(open[k] - on[k], 1.43, 0.1) << k;
        EXPECT_NEAR(shut[k + 1] - off[k + 1], 1.43, 0.1) << k;
    }
    double least = 99, most = 0;
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "Plates/BackDoor.Transform.position") {
            double x = e["value"][0];
            least = std::min(least, x), most = std::max(most, x);
            EXPECT_NEAR(e["value"][2].get<double>(), 8.15, 1e-3) << "it slides along x only";
        }
    EXPECT_NEAR(least, 16.31, 0.06) << "open, it stops clear of the doorway";
    EXPECT_NEAR(most, 20.607, 0.06);
    // The click at each press; the slide from each press and step off until the door stops.
    EXPECT_EQ(soundTimes(r, "pressurePlate", "start"), on);
    auto slid = soundTimes(r, "slideDoor", "start"), stopped = soundTimes(r, "slideDoor", "stop");
    ASSERT_EQ(slid.size(), 4u);
    ASSERT_EQ(stopped.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(stopped[k], k % 2 ? shut[k / 2 + 1] : open[k / 2], 0.05) << k;
    auto end = lastArrival(r);
    ASSERT_EQ(end.size(), 3u);
    EXPECT_GT(end[2], 8.5) << "the player slipped through onto the yard";
}

TEST(SetPieceWalkthroughs, TheGrateOverTheCellarHoleSwingsInAsThePlayerCrawlsIntoIt) {
    Played r = play("tunnel_lock.json");
    auto at = changes(r);
    ASSERT_EQ(at["Plates/TunnelLock.moveTunnellock.LockMoved=true"].size(), 1u) << "it swings once";
    double moved = at["Plates/TunnelLock.moveTunnellock.LockMoved=true"][0];
    EXPECT_EQ(soundTimes(r, "tunnelLock", "start"), std::vector<double>{moved});
    size_t swings = 0;
    for (auto& e : r.trace) swings += e["kind"] == "clip" && e["clip"] == "TunnelLock";
    EXPECT_EQ(swings, 1u);
    ASSERT_EQ(at["HexlaParent.EnemyAIHexla.playerHiding=true"].size(), 1u) << "the player got into the hole";
    EXPECT_GT(at["HexlaParent.EnemyAIHexla.playerHiding=true"][0], moved);
    ASSERT_EQ(at["Plates/TunnelLock.active=false"].size(), 1u);
    EXPECT_NEAR(at["Plates/TunnelLock.active=false"][0] - moved, 20.0, 0.05) << "gone 20 s later";
}
