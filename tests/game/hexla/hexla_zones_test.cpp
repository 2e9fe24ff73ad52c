// Her trigger zones, each handed the collider that walks in as the physics would: the hearing
// zone's alert and marker, the attic planks she knocks down on her first pass, the camera over the
// prison cell and the zone in the cell's doorway.

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/common/parts.h"
#include "game/hexla/AtticPlankZone.h"
#include "game/hexla/CellCamera.h"
#include "game/hexla/CellDoorZone.h"
#include "game/hexla/HearingZone.h"
#include "game/house/AlarmLamp.h"
#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;
using testing_support::field;
using testing_support::setField;

namespace {

constexpr const char* kNewest = "TempNavObjects(Clone)";
constexpr const char* kOld = "TempNavObjects(Clone)Old";

// Hexla's world with a body tagged as hers and one tagged as the player's, far from everything,
// whose colliders the tests hand to the zones.
struct Zones : HexlaWorld {
    explicit Zones(json objects = json::array()) : HexlaWorld(json::object(), withWalkers(std::move(objects))) {}
    static json withWalkers(json objects) {
        objects.push_back(
            {{"name", "HerBody"}, {"tag", "hexla"}, {"position", {2, 10, 2}}, {"components", {comp("BoxCollider")}}});
        objects.push_back({{"name", "PlayerBody"},
                           {"tag", "Player"},
                           {"position", {6, 10, 2}},
                           {"components", {comp("BoxCollider")}}});
        return objects;
    }
    engine::Collider& her() const { return *game::firstCollider(t.find("HerBody")); }
    engine::Collider& thePlayer() const { return *game::firstCollider(t.find("PlayerBody")); }
    bool active(const std::string& path) const { return t.path(path)->activeSelf(); }
};

// The cell: its four noise objects, off; the doorway's zone, off; the alarm lamp; the camera; the
// attic's three planks, the second of them taken down before (its nailed stand-in gone).
struct Cell : Zones {
    game::AlarmLamp* lamp = nullptr;
    game::CellCamera* camera = nullptr;
    game::CellDoorZone* doorway = nullptr;

    static json objects() {
        json noises = json::array();
        for (int n = 1; n <= 4; ++n) noises.push_back({{"name", "Noise" + std::to_string(n)}, {"active", false}});
        return json::array({{{"name", "Noises"}, {"children", noises}},
                            {{"name", "Doorway"}, {"active", false}},
                            {{"name", "Lamp"}},
                            {{"name", "Camera"}},
                            {{"name", "Plank1"}},
                            {{"name", "Plank2"}},
                            {{"name", "Plank3"}},
                            {{"name", "PlankaVind"}},
                            {{"name", "PlankaVind3"}}});
    }
    Cell() : Zones(objects()) {
        lamp = t.find("Lamp")->addComponent<game::AlarmLamp>();
        camera = t.find("Camera")->addComponent<game::CellCamera>();
        engine::Ref<GameObject>* noises[] = {&camera->noiceObject1, &camera->noiceObject2, &camera->noiceObject3,
                                             &camera->noiceObject4};
        for (int n = 0; n < 4; ++n) *noises[n] = t.path("Noises/Noise" + std::to_string(n + 1));
        camera->Hexla = ai;
        camera->doorTrigger = t.path("Doorway");
        camera->cameraAlarm = lamp;
        camera->planka1 = t.find("Plank1");
        camera->planka2 = t.find("Plank2");
        camera->planka3 = t.find("Plank3");
        doorway = t.path("Doorway")->addComponent<game::CellDoorZone>();
        doorway->hexla = ai;
        doorway->noiceObjects = t.find("Noises");
        doorway->camSound = lamp;
    }
};

}  // namespace

TEST(HexlaZones, AHearingZoneAlertsHerAndPutsHerNewMarkerWhereItStands) {
    for (bool newestAbout : {true, false}) {
        SCOPED_TRACE(newestAbout ? "a newest marker about" : "only an old marker lingering");
        Zones z(json::array(
            {{{"name", "Creak"},
              {"position", {30, 0, 10}},
              {"components",
               {comp("BoxCollider", {{"isTrigger", true}}), comp("AudioSource"),
                comp("HexlaHear",
                     {{"Hexla", "HexlaParent"}, {"spawnObject", "@TempNavObjects"}, {"PlayerLjud", "carOut"}})}}}}));
        z.wake();
        GameObject* before = z.marker(Vec3(5, 0, 5));
        if (!newestAbout) {
            z.marker(Vec3(6, 0, 6));  // `before` is the old one now
            z.t.world->destroy(z.t.find(kNewest));
            z.steps(1);
        }
        setField(*z.ai, "startTimerSearch", true);
        setField(*z.ai, "HexlaSearching", true);
        GameObject* creak = z.t.find("Creak");
        auto* zone = creak->getComponent<game::HearingZone>();
        const auto& sounds = creak->getComponent<engine::AudioSource>()->oneShots();
        zone->onTriggerEnter(z.her());
        EXPECT_FALSE(field<bool>(*z.ai, "hexlaHearObject")) << "she does not hear herself";
        EXPECT_TRUE(sounds.empty());
        zone->onTriggerEnter(z.thePlayer());
        EXPECT_TRUE(field<bool>(*z.ai, "hexlaHearObject"));
        EXPECT_FALSE(field<bool>(*z.ai, "startTimerSearch"));
        EXPECT_FALSE(field<bool>(*z.ai, "HexlaSearching"));
        EXPECT_EQ(sounds.size(), 1u);
        if (newestAbout) {
            EXPECT_EQ(before->name(), kOld);
            EXPECT_FALSE(before->destroyRequested()) << "the keeping form leaves the old marker standing";
        } else {
            EXPECT_TRUE(before->destroyRequested());
        }
        z.steps(1);
        GameObject* heard = z.t.find(kNewest);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->transform().position(), Vec3(30, 0, 10));
        EXPECT_EQ(z.target(), &heard->transform()) << "she heads for it";
    }
}

TEST(HexlaZones, HerFirstPassThroughTheAtticKnocksDownThePlanksStillNailedUpAndTheZoneGoes) {
    json objects = json::array();
    for (const char* plank : {"Plank1", "Plank2", "Plank3"})
        objects.push_back({{"name", plank},
                           {"position", {10, 2, 30}},
                           {"components", {comp("BoxCollider"), comp("Rigidbody", {{"isKinematic", true}})}}});
    // The second plank was taken down before: its nailed stand-in is gone.
    objects.push_back({{"name", "PlankaVind"}});
    objects.push_back({{"name", "PlankaVind3"}});
    objects.push_back(
        {{"name", "AtticPlanks"},
         {"position", {10, 1, 34}},
         {"components",
          {comp("BoxCollider", {{"isTrigger", true}}),
           comp("stopHexla",
                {{"planka1", "Plank1"}, {"planka2", "Plank2"}, {"planka3", "Plank3"}, {"taBortPlanka", "crash"}})}}});
    Zones z(objects);
    z.steps(1);
    auto* zone = z.t.find("AtticPlanks")->getComponent<game::AtticPlankZone>();
    auto falls = [&] {
        return z.t.world->system<engine::Audio>()->recorder()->of(engine::RecordingMixer::Kind::Start, "crash").size();
    };
    auto loose = [&](const char* plank) {
        GameObject* p = z.t.find(plank);
        return !p->getComponent<engine::RigidBody>()->isKinematic() && p->tag() == "plankawalk";
    };
    zone->onTriggerEnter(z.thePlayer());
    z.steps(1);
    EXPECT_NE(z.t.find("AtticPlanks"), nullptr) << "the player passes under them";
    EXPECT_FALSE(loose("Plank1"));
    zone->onTriggerEnter(z.her());
    zone->onTriggerEnter(z.her());  // her own trigger enters in the same frame
    z.steps(1);
    EXPECT_TRUE(loose("Plank1"));
    EXPECT_FALSE(loose("Plank2"));
    EXPECT_TRUE(z.t.find("Plank2")->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(loose("Plank3"));
    EXPECT_EQ(falls(), 2u) << "one fall for each plank that came down, once";
    EXPECT_EQ(z.t.find("AtticPlanks"), nullptr);
}

TEST(HexlaZones, TheCellCameraShutsThePlayerInOnceItsNoisesComingOnFifteenSecondsApart) {
    Cell c;
    c.camera->onTriggerEnter(c.thePlayer());
    c.steps(1);
    EXPECT_TRUE(field<bool>(*c.ai, "playerInPrison"));
    EXPECT_TRUE(field<bool>(*c.ai, "playerHiding"));
    EXPECT_TRUE(c.active("Doorway")) << "the doorway's zone wakes";
    EXPECT_TRUE(c.camera->camSee && c.camera->camActivated && c.camera->doorClosed);
    EXPECT_TRUE(c.active("Noises/Noise1"));
    EXPECT_FALSE(c.active("Plank1")) << "the planks still nailed up go";
    EXPECT_TRUE(c.active("Plank2")) << "the one taken down before is left as it lies";
    EXPECT_FALSE(c.active("Plank3"));
    double shut = c.t.world->time().time;
    for (int n = 2; n <= 4; ++n) {
        std::string noise = "Noises/Noise" + std::to_string(n);
        for (int i = 0; i < 1000 && !c.active(noise); ++i) c.steps(1);
        EXPECT_NEAR(c.t.world->time().time - shut, 15.0 * (n - 1), 0.05) << noise;
        EXPECT_EQ(c.lamp->soundOff, n == 4) << "the alarm falls silent with the last";
    }
    // Walking in again starts nothing; she walking in under it lets the player out of her record.
    setField(*c.ai, "playerInPrison", false);
    c.camera->onTriggerEnter(c.thePlayer());
    c.steps(1);
    EXPECT_FALSE(field<bool>(*c.ai, "playerInPrison"));
    setField(*c.ai, "playerInPrison", true);
    c.camera->onTriggerEnter(c.her());
    c.steps(1);
    EXPECT_FALSE(field<bool>(*c.ai, "playerInPrison"));
}

TEST(HexlaZones, TheCellDoorShutsOnHerFirstVisitCountsAsOpenLaterAndIgnoresHerOnceThePlayerIsOut) {
    Cell c;
    c.t.path("Noises/Noise1")->setActive(true);
    // Seeing the player, she does not stop at the door.
    setField(*c.ai, "seePlayer", true);
    c.doorway->onTriggerEnter(c.her());
    EXPECT_FALSE(c.doorway->firstTime);
    EXPECT_FALSE(field<bool>(*c.ai, "prisondoorClosed"));
    // The first time: she shuts the door, searches 4 s, and the cell falls silent.
    setField(*c.ai, "seePlayer", false);
    setField(*c.ai, "hexlaHearObject", true);
    c.doorway->onTriggerEnter(c.her());
    EXPECT_TRUE(field<bool>(*c.ai, "prisondoorClosed"));
    EXPECT_FALSE(field<bool>(*c.ai, "hexlaHearObject"));
    EXPECT_TRUE(field<bool>(*c.ai, "startTimerSearch"));
    EXPECT_FLOAT_EQ(field<float>(*c.ai, "timerSearch"), 4);
    EXPECT_FALSE(c.active("Noises"));
    EXPECT_TRUE(c.lamp->soundOff);
    // Each later time the door counts as open again.
    c.doorway->onTriggerEnter(c.her());
    EXPECT_FALSE(field<bool>(*c.ai, "prisondoorClosed"));
    // The player walks out through it: free, and the zone lets her pass from then on.
    setField(*c.ai, "playerInPrison", true);
    setField(*c.ai, "playerHiding", true);
    c.doorway->onTriggerEnter(c.thePlayer());
    EXPECT_FALSE(field<bool>(*c.ai, "playerInPrison"));
    EXPECT_FALSE(field<bool>(*c.ai, "playerHiding"));
    EXPECT_TRUE(c.doorway->playerEscaped);
    setField(*c.ai, "prisondoorClosed", true);
    c.doorway->onTriggerEnter(c.her());
    EXPECT_TRUE(field<bool>(*c.ai, "prisondoorClosed")) << "ignored once the player is out";
    // Standing in it, she clears the zone's own door flag only while she sees the player.
    c.doorway->doorClosed = true;
    setField(*c.ai, "seePlayer", false);
    c.doorway->onTriggerStay(c.her());
    EXPECT_TRUE(c.doorway->doorClosed);
    setField(*c.ai, "seePlayer", true);
    c.doorway->onTriggerStay(c.her());
    EXPECT_FALSE(c.doorway->doorClosed);
}
