// The use ray and the door button: the tag the ray rests on decides the button and what a press
// does; a press stays pending until the ray sees nothing, a floor or an untagged object.

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/creatures/CagedCrow.h"
#include "game/escape/GarageFrontSensor.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/DoorButtonHandler.h"
#include "game/house/UseRay.h"
#include "game/items/InventoryController.h"
#include "game/player/CrouchButton.h"
#include "tests/game/house/openables_fixture.h"
#include "tests/support/fields.h"

using namespace openables_test;
using nlohmann::json;

namespace {

// Each clip here is added to the test world and also put on every object that animated() makes. A
// check that a clip is not playing therefore means that nothing started it, not that the object
// lacks it.
const char* const kRayClips[] = {"garageportOpen",       "MicroDoorOpen",  "playerHurt",      "giljotinOn",
                                 "SecretDoorOpenLittle", "BastuSpakOn",    "BastuSpakOff",    "BastuBomNer",
                                 "BastuBomUpp",          "handskfackOpen", "Tavelspak",       "BookShelfMove",
                                 "BurDoorOpen",          "GallerHole",     "prisondoorLocked"};
// Each name serves twice, as the sound asset and as the field of the ray that refers to it. The
// constructor fills the fields with fields[s] = s, so an entry must match both.
const char* const kRaySounds[] = {"microDoor",        "fingerFan",       "giljotinLjud",   "doorLockedLjud",
                                  "secretDoorButton", "garagePortSound", "bakluckaLocked", "brokenCarDoor",
                                  "switchOnOff",      "bastuBomNer",     "bokhyllaLjud",   "crowAttack",
                                  "burDoor",          "moveGaller"};
// The tests count this exact log line to learn how often the player was hurt, by the fan or by the
// crow. If the logged wording changes, this constant has to change with it.
constexpr const char* kStuck = "blood texture should appear here in PlayerBearTrap";

// The 0.8 m wide box is what the ray hits. An object centred 2 m ahead along z presents its near
// face at 1.9 m, because the box is 0.2 m deep. Extra components go in through more, as the sauna
// door's obstacle does.
json animated(const std::string& name, json pos, const std::string& tag = "Untagged", json more = json::array()) {
    std::vector<std::string> clips(std::begin(kRayClips), std::end(kRayClips));
    for (const char* c : kDoorClips) clips.push_back(c);
    for (const char* c : kRattles) clips.push_back(c);
    json comps = {{{"type", "BoxCollider"}, {"size", {0.8, 0.8, 0.2}}},
                  {{"type", "Animation"}, {"clips", clips}},
                  {{"type", "AudioSource"}}};
    for (auto& m : more) comps.push_back(m);
    return {{"name", name}, {"tag", tag}, {"position", pos}, {"components", comps}};
}

// The rig with the ray looking along +z from (0, 1, 0), the button, the texts, the objects its
// rows name and a target 2 m ahead (yaw 0); two more targets at yaw 90 and 45.
struct Ray {
    testing_support::TestWorld t;
    game::UseRay* ray = nullptr;
    GameObject* eye = nullptr;
    GameObject* button = nullptr;
    GameObject* target = nullptr;

    // Everything is built from one scene description. extraObjects are added after the fixed
    // objects, and rayFields are laid over the ray's own fields, so a test can replace a single
    // setting and keep the rest.
    explicit Ray(json extraObjects = json::array(), json rayFields = json::object()) {
        addDoorAssets(t);
        for (const char* c : kRayClips) game_test::addClip(t, c, 0.9f, engine::WrapMode::Once);
        for (const char* s : kRaySounds) game_test::addSounds(t, {s});
        // This component is the one fetched below as game::UseRay. The other entries point at
        // scene objects by name or by path. Target doubles as the sauna bar, and BastuDoor is
        // given twice, once as the door and once as the holder of the carving obstacle.
        json fields = {{"type", "openDoors"},
                       {"doorRay", "Rig/Eye"},
                       {"openDoorButton", "HUD/Button"},
                       {"hexla", "Hexla"},
                       {"bloodScreenHolder", "GameController"},
                       {"footstepScriptHolder", "Cam"},
                       {"checkPcrouch", "HUD/Crouch"},
                       {"needCarkeyText", "HUD/CarKeyText"},
                       {"garageportLockedText", "HUD/PortText"},
                       {"garageportAnimHolder", "Port"},
                       {"carSensorFront", "Car"},
                       {"giljotin", "Giljotin"},
                       {"secretDoor", "SecretDoor"},
                       {"secretDoorTrigger", "SecretDoorTrigger"},
                       {"bastuSpak", "BastuSpak"},
                       {"bastuSteam", "Steam"},
                       {"bastuBom", "Target"},
                       {"bastuDoor", "BastuDoor"},
                       {"bastuDoorCarv", "BastuDoor"},
                       {"noiceObjectBastu", "NoiseObject"},
                       {"tavelspak", "Tavelspak"},
                       {"bokhylla", "Bokhylla"},
                       {"microSparks", "Sparks"},
                       {"Crow", "Crow"}};
        for (const char* s : kRaySounds) fields[s] = s;
        // Merged last so that the caller's values win over the defaults above.
        fields.update(rayFields);
        // Objects that are only referred to lie at y = -20 to -34, two metres apart. Their boxes
        // can neither overlap nor meet a ray that runs level at y = 1. Only Target, Side and
        // Between stand at the height of the eye.
        json objects = {
            {{"name", "GameController"}, {"components", {{{"type", "playerInBeartrap"}}}}},
            {{"name", "Rig"},
             {"components", {{{"type", "AudioSource"}}, fields}},
             {"children", {{{"name", "Eye"}, {"position", {0, 1, 0}}}}}},
            {{"name", "HUD"},
             {"children",
              {{{"name", "Button"}},
               {{"name", "CarKeyText"}, {"active", false}},
               {{"name", "PortText"}, {"active", false}},
               {{"name", "Crouch"}, {"components", {{{"type", "playerCrawl"}}}}}}}},
            {{"name", "Hexla"}, {"components", {{{"type", "EnemyAIHexla"}, {"enabled", false}}}}},
            animated("Cam", {0, -20, 0}),
            animated("Port", {0, -22, 0}),
            animated("Giljotin", {0, -24, 0}),
            animated("SecretDoor", {0, -26, 0}),
            {{"name", "SecretDoorTrigger"}, {"active", false}},
            animated("BastuSpak", {0, -28, 0}),
            {{"name", "Steam"}, {"components", {{{"type", "ParticleSystem"}, {"emission", false}}}}},
            animated("BastuDoor", {0, -30, 0}, "innerdoorClosed", {{{"type", "NavMeshObstacle"}, {"shape", "box"}}}),
            {{"name", "NoiseObject"}, {"active", false}},
            animated("Tavelspak", {0, -32, 0}),
            animated("Bokhylla", {0, -34, 0}),
            {{"name", "Sparks"}, {"active", false}},
            animated("Target", {0, 1, 2}),
            animated("Side", {2, 1, 0}),
            animated("Between", {1.4, 1, 1.4}),
        };
        for (auto& o : extraObjects) objects.push_back(o);
        // Done before the load so that Crow and Car already exist when the scene that names them
        // is read.
        addStandIns();
        // Every load error becomes a test failure. ADD_FAILURE is used because the fatal
        // assertions of GoogleTest return from the function and cannot be used in a constructor.
        for (auto& e : t.load(json{{"objects", objects}}.dump())) ADD_FAILURE() << e;
        ray = t.find("Rig")->getComponent<game::UseRay>();
        eye = t.find("Eye");
        button = t.path("HUD/Button");
        target = t.find("Target");
    }
    // The crow and the car's sensor come with later parts: their declared classes go on
    // objects by hand.
    void addStandIns() {
        t.world->createObject("Crow")->addComponent<game::CagedCrow>();
        t.world->createObject("Car")->addComponent<game::GarageFrontSensor>();
    }

    // The click comes from a throwaway handler pointed at the ray, not from HUD/Button. A test can
    // therefore press while the button is hidden, which the dropped and waiting presses below rely
    // on. The effect is looked for after the next step.
    void press() {
        if (auto* b = t.world->createObject("Press")->addComponent<game::DoorButtonHandler>()) {
            b->doorScriptHolder = ray;
            b->TaskOnClick();
            t.world->destroy(&b->gameObject());
        }
    }
    // Yaw 0 looks along +z at Target, 90 along +x at Side, 45 at Between, and 180 at nothing.
    void look(float yaw) { eye->transform().setLocalEulerAngles(engine::Vec3(0, yaw, 0)); }
    bool shown() const { return button->activeSelf(); }
    engine::Animation* clipsOf(const char* name) { return t.find(name)->getComponent<engine::Animation>(); }
    bool playing(const char* object, const char* clip) { return clipsOf(object)->isPlaying(clip); }
    // Counts entries equal to the whole line, so a longer message that merely contains it does not
    // count.
    size_t logged(std::string_view line) const {
        size_t n = 0;
        for (auto& l : t.world->log().recent())
            if (l == line) ++n;
        return n;
    }
    game::EnemyAIHexla* hexla() { return t.find("Hexla")->getComponent<game::EnemyAIHexla>(); }
};

}  // namespace

TEST(UseRay, APressOpensAShutInnerDoorWhichHidesTheButtonWhileItSwings) {
    // The ray and the door react to each other's state, so the outcome must not depend on which of
    // them updates first. The whole sequence runs once in each order.
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "openable first" : "ray first");
        // The door is the first object of the shared door scene, moved to z = 2 so that the ray
        // meets it. It brings its own opening script, which the plain targets do not have.
        Ray r(json::array({[] {
            json d =
                json::parse(doorScene(testing_support::TestWorld{}, "OpenCloseDoors", "innerdoorClosed"))["objects"][0];
            d["position"] = {0, 0.5, 2};
            return d;
        }()}));
        r.t.world->setReverseOrder(reverse);
        r.target->transform().setPosition(engine::Vec3(0, -40, 0));  // out of the way
        GameObject* door = r.t.find("Door");
        auto* clips = door->getComponent<engine::Animation>();
        r.t.step();
        EXPECT_TRUE(r.shown());
        EXPECT_FALSE(clips->isPlaying("InnerdoorOpen_d2")) << "nothing before a press";
        r.press();
        r.t.step();
        EXPECT_TRUE(clips->isPlaying("InnerdoorOpen_d2"));
        // The clip starts in the first frame after the press. The tag and the button are checked
        // one frame later, when both components have run again whatever their order.
        r.t.step();
        EXPECT_EQ(door->tag(), "Untagged");
        EXPECT_FALSE(r.shown());
        EXPECT_FALSE(r.ray->openTheDoor);
        r.press();  // dropped: the door is moving
        // Long enough for the swing to end. Had the press made during the swing been kept, the ray
        // would now find an open door with a request waiting and would close it at once.
        r.t.stepSeconds(1.05f);
        EXPECT_EQ(door->tag(), "innerdoorOpen");
        EXPECT_TRUE(r.shown());
        EXPECT_FALSE(r.ray->openTheDoor);
        EXPECT_FALSE(clips->isPlaying("InnerdoorClose_d2")) << "the dropped press does not close it";
    }
}

TEST(UseRay, APressAtNothingIsDroppedInTheSameFrame) {
    Ray r;
    r.look(180);  // nothing behind
    r.t.step();
    r.press();
    r.t.step();
    EXPECT_FALSE(r.ray->openTheDoor);
    EXPECT_FALSE(r.shown());
    // The target becomes a shut door only after the press was made at nothing. Five frames of
    // looking at it would be enough for a leftover request to open it.
    r.target->setTag("innerdoorClosed");
    r.look(0);
    r.t.step(5);
    EXPECT_FALSE(r.playing("Target", "InnerdoorOpen_d2")) << "nothing opens later";
}

// A refused press is acted on once but not used up. It can still open the next door, provided the
// ray goes there without a frame on the floor, on an untagged object or on nothing.
TEST(UseRay, ALockedDoorRattlesOncePerPressAndAPendingPressCarriesToTheNextDoor) {
    // (what the ray passes over between the locked door and the shut one, does the press survive)
    const std::pair<const char*, bool> turns[] = {{nullptr, true}, {"golv", false}, {"Untagged", false}};
    for (auto [between, survives] : turns) {
        SCOPED_TRACE(between ? between : "straight");
        Ray r;
        r.target->setTag("innerdoorLocked");
        r.t.find("Side")->setTag("innerdoorClosed");
        if (between) r.t.find("Between")->setTag(between);
        int rattles = 0;
        bool was = false;
        // Counts the moments when the clip goes from stopped to playing. One rattle that lasts
        // many frames is one count, and a second count needs the clip to have stopped in between.
        auto count = [&] {
            bool now = r.playing("Target", "InnerdoorLocked_d2");
            if (now && !was) ++rattles;
            was = now;
        };
        r.t.step();
        r.press();
        // 120 frames are two seconds at 60 frames a second, time for a request that is still set
        // to rattle the door again if it were acted on every frame.
        for (int i = 0; i < 120; ++i) {
            r.t.step();
            count();
        }
        EXPECT_EQ(rattles, 1) << "holding the view does not rattle again";
        EXPECT_TRUE(r.ray->openTheDoor) << "the request stays";
        // The first request is still pending here, so this also shows that a new press counts as
        // new even when openTheDoor was already set.
        r.press();
        for (int i = 0; i < 10; ++i) {
            r.t.step();
            count();
        }
        EXPECT_EQ(rattles, 2);
        // With nothing in between, the view jumps from yaw 0 to 90 between two frames and the ray
        // never rests on anything else. Otherwise it spends exactly one frame on the object at 45
        // degrees, which is enough to drop the press.
        if (between) {
            r.look(45);
            r.t.step();
        }
        r.look(90);
        r.t.step();
        EXPECT_EQ(r.playing("Side", "InnerdoorOpen_d2"), survives);
    }
}

TEST(UseRay, ItSeesThroughLayerEightAndNeverItsOwnRig) {
    // The pane is centred 1 m ahead, between the eye and the target's near face at 1.9 m, so a ray
    // that does not skip layer 8 stops at it.
    json glass = {{"name", "Glass"},
                  {"layer", 8},
                  {"position", {0, 1, 1}},
                  {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 0.1}}}}}};
    Ray r(json::array({glass}));
    r.target->setTag("innerdoorClosed");
    r.t.step();
    r.press();
    r.t.step();
    EXPECT_TRUE(r.playing("Target", "InnerdoorOpen_d2"));
    // With the mask at 0 the pane is hit first. It carries no tag that opens, so the same press
    // leaves the door behind it shut. This proves that the first half passed because of the mask
    // and not because the pane was missed.
    Ray withMask(json::array({glass}), {{"layerMask", 0}});  // complemented: every layer
    withMask.target->setTag("innerdoorClosed");
    withMask.t.step();
    withMask.press();
    withMask.t.step();
    EXPECT_FALSE(withMask.playing("Target", "InnerdoorOpen_d2"));
}

TEST(UseRay, RefusalsShowTheirTextForJustOverThreeSecondsEvenWhileThePlayerIsTaken) {
    for (const char* tag : {"bakluckaLocked", "garageport"}) {
        SCOPED_TRACE(tag);
        Ray r;
        r.target->setTag(tag);
        r.t.step();
        r.press();
        r.t.step();
        // Compared as std::string so that the characters are compared and not the two pointers.
        GameObject* text = r.t.path(tag == std::string("garageport") ? "HUD/PortText" : "HUD/CarKeyText");
        EXPECT_TRUE(text->activeSelf());
        EXPECT_EQ(game_test::started(r.t, tag == std::string("garageport") ? "brokenCarDoor" : "bakluckaLocked"), 1u);
        // Set only after the refusal is on screen. The text's countdown has to go on while the
        // player is taken, or the message would stay up for as long as that lasts.
        r.ray->playerTaken = true;
        r.t.step(178);  // 179 frames: 2.983 s
        EXPECT_TRUE(text->activeSelf());
        EXPECT_FALSE(r.shown());
        // This makes 181 frames since the refusal, about 3.017 s, so the limit of three seconds
        // falls between the two checks.
        r.t.step(2);
        EXPECT_FALSE(text->activeSelf());
        EXPECT_FALSE(r.ray->textTimerOnOff);
        EXPECT_EQ(game_test::started(r.t), 1u) << "refused once per press";
    }
}

TEST(UseRay, TheCarBootOpensWithTheKeyAndTheGaragePortOnceItsPadlockIsOff) {
    Ray r;
    // The inventory is added by hand and then handed to the ray, because the rig's fields do not
    // name a gameController.
    testing_support::setField(*r.t.find("GameController")->addComponent<game::InventoryController>(), "havecarKey",
                              true);
    r.ray->gameController = r.t.find("GameController")->getComponent<game::InventoryController>();
    r.target->setTag("bakluckaLocked");
    r.t.step();
    r.press();
    r.t.step();
    EXPECT_TRUE(r.playing("Target", "bakluckaOpen"));
    EXPECT_FALSE(r.t.path("HUD/CarKeyText")->activeSelf());

    Ray p;
    // Despite its name, true is the state in which the port opens. Left alone, as in the refusal
    // test above, the same press only brings up the text.
    p.ray->garageportLock = true;
    p.target->setTag("garageport");
    p.t.step();
    p.press();
    p.t.step();
    EXPECT_TRUE(p.playing("Port", "garageportOpen"));
    EXPECT_EQ(game_test::started(p.t, "garagePortSound"), 1u);
    // The hit object itself is destroyed, so p.target must not be used from here on. The clip runs
    // on Port, a separate object.
    EXPECT_EQ(p.t.find("Target"), nullptr) << "the port's lock is gone by the frame's end";
    EXPECT_TRUE(p.t.find("Car")->getComponent<game::GarageFrontSensor>()->garagedoorOpen);
}

TEST(UseRay, TheSaunaBarGoesDownOnlyAcrossTheShutDoorAndComesBackUpASecondLater) {
    Ray r;
    GameObject* door = r.t.find("BastuDoor");
    auto* carve = door->getComponent<engine::NavMeshObstacle>();
    auto* ai = r.hexla();
    // The bar is the object under the ray, while the door it locks is found through the ray's
    // fields. The tags of both decide what a press does: the bar must be up and the door shut.
    r.target->setTag("bastubomUppe");
    door->setTag("innerdoorOpen");
    r.t.step();
    r.press();
    r.t.step(3);
    EXPECT_FALSE(r.playing("Target", "BastuBomNer")) << "not across an open door";
    EXPECT_EQ(door->tag(), "innerdoorOpen");

    door->setTag("innerdoorClosed");
    // Set before the press, so that the bar comes down while she counts as being inside.
    testing_support::setField(*ai, "hexlaInBastu", true);
    r.press();
    r.t.step();
    EXPECT_TRUE(r.playing("Target", "BastuBomNer"));
    // The door changes its tag in the same frame as the press, but the bar takes its new tag only
    // later, when the movement is over.
    EXPECT_EQ(door->tag(), "bastudoorLocked");
    EXPECT_TRUE(carve->carving);
    EXPECT_TRUE(r.t.path("NoiseObject")->activeSelf());
    EXPECT_TRUE(testing_support::field<bool>(*ai, "bastuBomNere"));
    EXPECT_FALSE(r.ray->openTheDoor);
    r.t.stepSeconds(1.05f);
    EXPECT_EQ(r.target->tag(), "bastubomNere");
    EXPECT_FALSE(r.t.path("NoiseObject")->activeSelf());

    // Started at 12 so that the reset to 0 checked below can be seen.
    testing_support::setField(*ai, "bastuSafeTimer", 12);
    r.press();
    r.t.step();
    EXPECT_TRUE(r.playing("Target", "BastuBomUpp"));
    EXPECT_FALSE(carve->carving);
    EXPECT_FLOAT_EQ(testing_support::field<float>(*ai, "bastuSafeTimer"), 0);
    EXPECT_FALSE(testing_support::field<bool>(*ai, "bastuBomNere"));
    // The player's rig goes out of the world meanwhile (a hiding place, the end of the day):
    // the bar still comes back up.
    r.t.find("Rig")->setActive(false);
    // The door gets its innerdoorClosed tag back by the end of this wait, so a wait that died with
    // the rig would leave the sauna locked for good.
    r.t.stepSeconds(1.05f);
    EXPECT_EQ(r.target->tag(), "bastubomUppe");
    EXPECT_EQ(door->tag(), "innerdoorClosed");
}

TEST(UseRay, TheSaunaSwitchTogglesTheSteamAndHerHeat) {
    Ray r;
    auto* steam = r.t.find("Steam")->getComponent<engine::ParticleSystem>();
    auto* ai = r.hexla();
    r.target->setTag("bastuspakOff");
    r.t.step();
    r.press();
    r.t.step();
    EXPECT_TRUE(r.playing("BastuSpak", "BastuSpakOn"));
    EXPECT_EQ(r.target->tag(), "bastuspakOn");
    EXPECT_TRUE(steam->emission);
    EXPECT_TRUE(testing_support::field<bool>(*ai, "bastuswitchOn"));
    // The tag has already flipped to the opposite state under a ray that has not moved. A press
    // that was not used up would switch the steam off again in the next frame, and then on, and so
    // on.
    r.t.step(5);
    EXPECT_EQ(r.target->tag(), "bastuspakOn") << "once per press";
    r.press();
    r.t.step();
    EXPECT_EQ(r.target->tag(), "bastuspakOff");
    EXPECT_FALSE(steam->emission);
    EXPECT_FALSE(testing_support::field<bool>(*ai, "bastuswitchOn"));
    // Switching off also puts her heat timer at 20.
    EXPECT_FLOAT_EQ(testing_support::field<float>(*ai, "bastuTimer"), 20);
    EXPECT_EQ(game_test::started(r.t, "switchOnOff"), 2u);
}

TEST(UseRay, TheOneShotRowsPlayTheirClipUntagTheObjectAndHideTheButton) {
    struct Case {
        const char* tag;
        // Some rows animate the thing the ray hit, others a separate object the ray refers to. The
        // tag is removed from the hit object in either case.
        const char* object;  // where the clip plays ("Target": the hit object)
        const char* clip;
        const char* sound;
        // Only true is checked. For a false row the test makes no claim about the pending press.
        bool clears;  // drops the press as well
    };
    const Case cases[] = {
        {"giljotinspak", "Giljotin", "giljotinOn", "giljotinLjud", false},
        {"secretdoorbutton", "SecretDoor", "SecretDoorOpenLittle", "secretDoorButton", false},
        {"handskfack", "Target", "handskfackOpen", "secretDoorButton", true},
        {"tavelspak", "Bokhylla", "BookShelfMove", nullptr, true},
        {"burdoor", "Target", "BurDoorOpen", "burDoor", true},
        {"gallerhole", "Target", "GallerHole", "moveGaller", true},
        {"microdoor", "Target", "MicroDoorOpen", "microDoor", false},
    };
    // A new rig for each row, since a row uses up its object by removing the tag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Ray r;
        r.target->setTag(c.tag);
        r.t.step();
        EXPECT_TRUE(r.shown());
        r.press();
        r.t.step();
        EXPECT_TRUE(r.playing(c.object, c.clip));
        EXPECT_EQ(r.target->tag(), "Untagged");
        if (c.sound) {
            EXPECT_EQ(game_test::started(r.t, c.sound), 1u);
        }
        if (c.clears) {
            EXPECT_FALSE(r.ray->openTheDoor);
        }
    }
    // From here on come the side effects that do not fit the table: a second clip for the shelf,
    // the trigger behind the secret door, and the sparks.
    Ray shelf;
    shelf.target->setTag("tavelspak");
    shelf.t.step();
    shelf.press();
    shelf.t.step();
    EXPECT_TRUE(shelf.playing("Tavelspak", "Tavelspak"));
    auto voices = game_test::recorder(shelf.t).of(engine::RecordingMixer::Kind::Start, "bokhyllaLjud");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].source, "Bokhylla") << "the bookshelf sounds from its own source";
    Ray secret;
    secret.target->setTag("secretdoorbutton");
    secret.t.step();
    secret.press();
    secret.t.step();
    EXPECT_TRUE(secret.t.path("SecretDoorTrigger")->activeSelf());
    Ray micro;
    micro.target->setTag("microdoor");
    micro.t.step();
    micro.press();
    micro.t.step();
    EXPECT_TRUE(micro.t.path("Sparks")->activeSelf());
}

TEST(UseRay, TheFanHurtsOncePerHouseAndTheCrowAtMostOnceInTwoSeconds) {
    Ray r;
    r.target->setTag("fanhurt");
    r.t.step();
    r.press();
    r.t.step();
    EXPECT_EQ(r.logged(kStuck), 1u);
    EXPECT_TRUE(r.playing("Cam", "playerHurt"));
    EXPECT_FALSE(r.shown());
    EXPECT_TRUE(r.ray->playerFanHurt);
    // Shown by hand, because the first hurt hid it. If a later press on the fan hid the button
    // again, the last check of this part would fail.
    r.button->setActive(true);
    r.press();
    r.t.step(3);
    EXPECT_EQ(r.logged(kStuck), 1u);
    EXPECT_TRUE(r.shown()) << "afterwards the fan leaves the button as it is";

    // A new rig, so that the log count starts from zero.
    Ray c;
    auto* crow = c.t.find("Crow")->getComponent<game::CagedCrow>();
    c.target->setTag("playersteal");
    c.t.step();
    c.press();
    c.t.step();
    EXPECT_TRUE(crow->playerSteal);
    EXPECT_EQ(c.logged(kStuck), 1u);
    c.t.stepSeconds(1);
    // About 1.02 s after the first attack, so this one is refused. The press after it comes about
    // 2.13 s after the first attack but only 1.12 s after the refused one, which shows that a
    // refusal does not start the two seconds again.
    c.press();
    c.t.step();
    EXPECT_EQ(c.logged(kStuck), 1u);
    c.t.stepSeconds(1.1f);
    c.press();
    c.t.step();
    EXPECT_EQ(c.logged(kStuck), 2u);
    EXPECT_EQ(game_test::started(c.t, "crowAttack"), 2u);
}

TEST(UseRay, TheWindowIsRefusedWhileCrouchingAndClimbedOnceFromWhereThePlayerStands) {
    Ray r;
    auto* crouch = r.t.path("HUD/Crouch")->getComponent<game::CrouchButton>();
    r.target->setTag("window");
    r.t.step();
    EXPECT_FALSE(r.shown()) << "away from the window's zones";
    // Stands in for the player being in one of the window's zones. The climb clears it again, so
    // the same press cannot climb twice.
    r.ray->canJumpOut = true;
    crouch->PlayerHukarSig = true;
    // Hidden by hand, so that a ray that showed the button while the player crouches would be
    // noticed.
    r.button->setActive(false);
    r.press();
    r.t.step(3);
    EXPECT_FALSE(r.shown()) << "crouching leaves the button as it was";
    EXPECT_TRUE(r.ray->openTheDoor) << "and the press waits";
    crouch->PlayerHukarSig = false;
    // No new press is made. The one from before is carried out in the first frame in which the
    // player no longer crouches.
    r.t.step();
    EXPECT_FALSE(r.ray->canJumpOut);
    EXPECT_FALSE(r.shown());
    EXPECT_FALSE(r.t.path("HUD/Crouch")->activeSelf());
}

TEST(UseRay, AnUnknownTagIsLoggedAndHidesTheButtonAndTheRayIsOffWhileThePlayerIsTaken) {
    Ray r;
    r.target->setTag("somethingElse");
    r.t.step();
    r.press();
    r.t.step(30);
    EXPECT_FALSE(r.shown());
    EXPECT_TRUE(r.ray->openTheDoor) << "the press stays";
    EXPECT_EQ(r.logged(game::UseRay::kNotOpenable), 1u) << "once while the ray rests on it";
    // One frame on nothing makes the ray treat the object as new. It also drops the press, so the
    // second log line shows that the message depends on what the ray sees and not on a request.
    r.look(180);
    r.t.step();
    r.look(0);
    r.t.step();
    EXPECT_EQ(r.logged(game::UseRay::kNotOpenable), 2u);

    r.target->setTag("innerdoorClosed");
    // Being taken stops the ray before it looks at anything. The shut door is neither offered nor
    // opened, and the press is not dropped as it would be over empty space.
    r.ray->playerTaken = true;
    r.press();
    r.t.step(3);
    EXPECT_FALSE(r.shown());
    EXPECT_FALSE(r.playing("Target", "InnerdoorOpen_d2"));
    EXPECT_TRUE(r.ray->openTheDoor) << "taken, the press is not dropped";
}
