// The small components around the items: the plank bridge, the picture frame's zone, the cell
// door's springs, the counters and the plate-and-plank puzzle, the random places and the scene
// helpers.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "game/day/DayController.h"
#include "game/house/ParticleHitLog.h"
#include "game/house/WaterMovement.h"
#include "game/items/CountBooks.h"
#include "game/items/CountKeys.h"
#include "game/items/InventoryController.h"
#include "game/items/PictureFrameZone.h"
#include "game/items/PlankHoleZone.h"
#include "game/items/PlatePuzzleProgress.h"
#include "game/items/PrisonDoorSpring.h"
#include "game/items/RandomPlace.h"
#include "game/shell/SlidingHint.h"
#include "tests/game/media_fixture.h"
#include "tests/support/fields.h"

using engine::GameObject;
using nlohmann::json;

namespace {

// Loads a JSON array of scene objects into a world of its own, so nothing carries over from one
// scene to the next. Each load error is reported as a test failure, but the constructor goes on,
// so a bad scene can show further failures after the first.
struct Small {
    testing_support::TestWorld t;
    explicit Small(json objects) {
        for (auto& e : t.load(json{{"objects", objects}}.dump())) ADD_FAILURE() << e;
    }
    GameObject* o(const std::string& path) { return t.path(path); }
    // Reads the object's own switch, not that of its parents. A path that finds nothing counts as
    // off, so EXPECT_FALSE holds for a missing object as well.
    bool on(const std::string& path) { return o(path) && o(path)->activeSelf(); }
    // Dereferences the lookup and the component without a check: the scene has to hold a "Player"
    // with a collider, as the bridge scene does.
    engine::Collider& player() { return *o("Player")->getComponent<engine::Collider>(); }
};

// A bare object that starts switched off, so that a test can see the code switch it on.
json off(const std::string& name) { return {{"name", name}, {"active", false}}; }

// The scene of the plank tests. The inventory and the zone are given the same Highlight, Place and
// Hint objects, so what one switches the other's checks see. Planka, Drop and Ring start on and
// the rest start off, which makes each later switch visible. The player is put at y 20, well away
// from the zone, so that the trigger calls come from the tests themselves and not from the
// physics.
json bridge() {
    return json::array(
        {{{"name", "GameController"},
          {"components",
           {{{"type", "InventoryController"},
             {"planka", "Planka"},
             {"highlightedPlanka", "Highlight"},
             {"highlightedPlankaTrigger", "Zone"},
             {"plankaHole", "Hole"},
             {"placeObjectButton", "Place"},
             {"dropObjectButton", "Drop"},
             {"mittenRing", "Ring"},
             {"MaybeUsePlanksText", "Hint"}}}}},
         {{"name", "Zone"},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}},
            {{"type", "placePlanka"},
             {"gameController", "GameController"},
             {"highlightPlanka", "Highlight"},
             {"PlaceButton", "Place"},
             {"text", "Hint"}}}}},
         {{"name", "Place"},
          {"active", false},
          {"components",
           {{{"type", "Button"}},
            {{"type", "placePlankaHole"}, {"gameController", "GameController"}, {"btn1", "Place"}}}}},
         {{"name", "Player"}, {"tag", "Player"}, {"position", {0, 20, 0}}, {"components", {{{"type", "BoxCollider"}}}}},
         off("Highlight"),
         off("Hole"),
         {{"name", "Planka"}},
         {{"name", "Drop"}},
         {{"name", "Ring"}},
         off("Hint")});
}

}  // namespace

TEST(PlankBridge, APlankInHandIsShownOverTheHoleAndLaidAcrossIt) {
    Small s(bridge());
    auto* zone = s.o("Zone")->getComponent<game::PlankHoleZone>();
    auto* inv = s.o("GameController")->getComponent<game::InventoryController>();
    // The first frame lets the components start before the test writes their flags or calls them.
    s.t.step();
    // The place button does nothing while the plank is not shown over the hole.
    testing_support::setField(*inv, "haveplanka", true);
    inv->placePlankaHole();
    EXPECT_FALSE(s.on("Hole"));
    // Entering with the plank in hand shows it over the hole and offers the button; leaving must
    // take back both.
    zone->onTriggerEnter(s.player());
    EXPECT_TRUE(s.on("Highlight"));
    EXPECT_TRUE(testing_support::field<bool>(*inv, "plankaHighlighted"));
    EXPECT_TRUE(s.on("Place"));
    zone->onTriggerExit(s.player());
    EXPECT_FALSE(s.on("Place"));
    EXPECT_FALSE(s.on("Highlight"));
    // No second enter is sent here: staying in the zone has to bring the highlight and the button
    // back by itself, or the click below would lay nothing.
    zone->onTriggerStay(s.player());  // back in
    s.t.step();
    // The earlier call went straight to the inventory; this one goes through the input and the
    // Place button, so it covers the button's own component too. The click takes effect in the
    // step that follows.
    s.t.world->input().clickObject("Place");
    s.t.step();
    EXPECT_TRUE(s.on("Hole"));
    EXPECT_FALSE(testing_support::field<bool>(*inv, "haveplanka"));
    EXPECT_FALSE(s.on("Planka")) << "out of the hand";
    EXPECT_FALSE(s.on("Highlight"));
    EXPECT_FALSE(s.on("Zone"));
    EXPECT_FALSE(s.on("Place"));
    EXPECT_FALSE(s.on("Drop"));
}

TEST(PlankBridge, EmptyHandsAtTheCollapsedFloorHintOnceAGameWhileALoosePlankLiesSomewhere) {
    // Each round loads a new scene, because the hint is spent after one showing and would not come
    // again in the same world.
    for (bool plankAbout : {true, false}) {
        SCOPED_TRACE(plankAbout ? "a loose plank" : "no plank");
        json objects = bridge();
        // The tag is what counts as a loose plank. The scene's own "Planka" carries none, so in
        // the second round the hint stays off although that object is there.
        if (plankAbout) objects.push_back({{"name", "LoosePlank"}, {"tag", "plankawalk"}});
        Small s(objects);
        auto* zone = s.o("Zone")->getComponent<game::PlankHoleZone>();
        s.t.step();
        zone->onTriggerEnter(s.player());
        EXPECT_FALSE(s.on("Hint")) << "not before the floor has fallen in";
        zone->holeOpen = true;
        zone->onTriggerStay(s.player());
        EXPECT_FALSE(s.on("Hint")) << "only on the way in";
        // The same call as before the floor fell, now with the hole open: the hint needs both the
        // open hole and a fresh enter, as the stay just above showed.
        zone->onTriggerEnter(s.player());
        EXPECT_EQ(s.on("Hint"), plankAbout);
        // The hint takes itself away within this time, with no exit from the zone.
        s.t.stepSeconds(3.1f);
        EXPECT_FALSE(s.on("Hint"));
        zone->onTriggerEnter(s.player());
        EXPECT_FALSE(s.on("Hint")) << "once a game";
    }
}

TEST(PlankBridge, TheHitSpotLetsThePlayerThroughAndHoldsWhatElseFallsOnIt) {
    // The spot's solid collider stands where the plank lies; the trigger above it tells who comes.
    for (bool isPlayer : {true, false}) {
        // The solid box is 0.2 high around the origin, so its top is at 0.1. The trigger is 2 high
        // around 1.2 and spans 0.2 to 2.2. Anything falling from above therefore meets the trigger
        // before it can land on the solid box.
        SCOPED_TRACE(isPlayer ? "the player" : "a prop");
        json spot = {{"name", "Spot"},
                     {"components",
                      {{{"type", "BoxCollider"}, {"size", {2, 0.2, 2}}},
                       {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}, {"center", {0, 1.2, 0}}},
                       {{"type", "plankaHitSpot"}}}}};
        // The two rounds differ in the tag alone. The box starts at y 3 with its underside at 2.8,
        // outside the trigger, so it enters by falling.
        json faller = {{"name", "Faller"},
                       {"tag", isPlayer ? "Player" : "Untagged"},
                       {"position", {0, 3, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {0.4, 0.4, 0.4}}}, {{"type", "Rigidbody"}}}}};
        Small s(json::array({spot, faller}));
        s.t.stepSeconds(2);
        // A prop at rest has its centre at 0.1 for the top of the spot plus 0.2 for half its own
        // height, which makes 0.3. Below -1 the player is clear of the solid box, whose underside
        // is at -0.1.
        float y = s.o("Faller")->transform().position().y;
        if (isPlayer)
            EXPECT_LT(y, -1.0f) << "it falls through";
        else
            EXPECT_NEAR(y, 0.3f, 0.05f) << "it lies on the spot";
    }
}

TEST(PictureFrame, ThePieceInHandGoesUpIntoTheFrame) {
    json zone = {{"type", "tavelbitTrigger"},
                 {"gameController", "GameController"},
                 {"dropObjectButton", "Drop"},
                 {"mittenRing", "Ring"},
                 {"soundHolder", "SoundEffects"}};
    // The day component is there but disabled: it runs nothing of its own, yet the zone can find
    // it and set its piece flags.
    json objects = {
        {{"name", "GameController"},
         {"components", {{{"type", "InventoryController"}}, {{"type", "startNewDay"}, {"enabled", false}}}}},
        {{"name", "SoundEffects"}, {"components", {{{"type", "soundEffects"}, {"placeTavelbit", "placed"}}}}},
        {{"name", "Player"}, {"tag", "Player"}, {"components", {{{"type", "BoxCollider"}}}}},
        {{"name", "Drop"}},
        {{"name", "Ring"}}};
    // Every piece has a copy in the frame that starts off and one in the hand that starts on, so
    // that both switches can be seen. For k = 3 the zone's tb3Ram names "Ram3" and its tb3Hand
    // names "Hand3".
    for (int k = 1; k <= 4; ++k) {
        zone["tb" + std::to_string(k) + "Ram"] = "Ram" + std::to_string(k);
        zone["tb" + std::to_string(k) + "Hand"] = "Hand" + std::to_string(k);
        objects.push_back(off("Ram" + std::to_string(k)));
        objects.push_back({{"name", "Hand" + std::to_string(k)}});
    }
    // The zone goes in last because pushing copies the JSON: fields added to it afterwards would
    // not reach the scene.
    objects.push_back({{"name", "Zone"}, {"components", {zone}}});
    testing_support::TestWorld t;
    game_test::addSounds(t, {"placed"});
    for (auto& e : t.load(json{{"objects", objects}}.dump())) ADD_FAILURE() << e;
    auto* trigger = t.find("Zone")->getComponent<game::PictureFrameZone>();
    auto* inv = t.find("GameController")->getComponent<game::InventoryController>();
    auto* day = t.find("GameController")->getComponent<game::DayController>();
    auto& player = *t.find("Player")->getComponent<engine::Collider>();
    t.step();
    trigger->onTriggerStay(player);
    EXPECT_FALSE(t.path("Ram1")->activeSelf() || t.path("Ram3")->activeSelf()) << "nothing without a piece";
    EXPECT_EQ(game_test::started(t, "placed"), 0u);
    // Only the third piece is in hand, so a mix-up between the numbers would show in the flags and
    // objects checked below.
    testing_support::setField(*inv, "havetb3", true);
    trigger->onTriggerStay(player);
    EXPECT_FALSE(testing_support::field<bool>(*inv, "havetb3"));
    EXPECT_TRUE(day->tavelbit3);
    EXPECT_FALSE(day->tavelbit1);
    EXPECT_TRUE(t.path("Ram3")->activeSelf());
    EXPECT_FALSE(t.path("Hand3")->activeSelf());
    EXPECT_FALSE(t.path("Drop")->activeSelf());
    EXPECT_FALSE(t.path("Ring")->activeSelf());
    t.step();
    // The piece has left the hand, so staying in the zone must not place it or play the sound a
    // second time.
    trigger->onTriggerStay(player);
    EXPECT_EQ(game_test::started(t, "placed"), 1u);
}

TEST(CellSprings, APulledSpringFallsAfterASecondAndIsGoneFiveSecondsLater) {
    testing_support::TestWorld t;
    game_test::addClip(t, "sprintAnim", 0.8f, engine::WrapMode::Once);
    json spring = {{"components",
                    {{{"type", "BoxCollider"}},
                     {{"type", "Rigidbody"}, {"isKinematic", true}},
                     {{"type", "Animation"}, {"clips", {"sprintAnim"}}},
                     {{"type", "sprintScript"}, {"sparcle1", "Sparkle"}}}}};
    // Two copies of one spring, told apart by name and sparkle. The index 3 below is the place of
    // sprintScript in the component list and has to follow if that list is reordered.
    json pulled = spring, still = spring;
    pulled["name"] = "Sprint1";
    still["name"] = "Sprint2";
    still["components"][3]["sparcle1"] = "Sparkle2";
    for (auto& e : t.load(json{{"objects", {pulled, still, {{"name", "Sparkle"}}, {{"name", "Sparkle2"}}}}}.dump()))
        ADD_FAILURE() << e;
    t.step();
    // Playing the clip is what pulls the spring. The second is counted from here and not from the
    // end of the clip, which lasts 0.8 s.
    t.find("Sprint1")->getComponent<engine::Animation>()->play("sprintAnim");
    t.stepSeconds(0.95f);
    EXPECT_TRUE(t.find("Sprint1")->getComponent<engine::RigidBody>()->isKinematic());
    t.stepSeconds(0.1f);
    EXPECT_FALSE(t.find("Sprint1")->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_FALSE(t.path("Sparkle")->activeSelf());
    // The clock now goes from 1.05 s to 5.95 s after the pull, just short of the one second plus
    // five; the next 0.2 s carries it past 6.
    t.stepSeconds(4.9f);
    EXPECT_NE(t.find("Sprint1"), nullptr);
    t.stepSeconds(0.2f);
    EXPECT_EQ(t.find("Sprint1"), nullptr);
    EXPECT_NE(t.find("Sprint2"), nullptr) << "a spring whose clip never plays stays";
    EXPECT_TRUE(t.path("Sparkle2")->activeSelf());
}

TEST(PuzzleAndCounters, IconsStandSideBySideOnceBothAreFoundAndThePlankDoorOpensOnce) {
    // Both anchors sit on one point, so the x of anchorMin tells where the icon stands. The
    // starting 0.3 is none of the values expected later, so a match shows that the puzzle moved
    // the icon.
    auto rect = [](const char* name) {
        return json{
            {"name", name},
            {"components", {{{"type", "RectTransform"}, {"anchorMin", {0.3, 0.9}}, {"anchorMax", {0.3, 0.9}}}}}};
    };
    Small s(json::array({rect("Handle"),
                         rect("Lump"),
                         {{"name", "Crowbar"}},
                         {{"name", "PlankDoor"}, {"tag", "doorLockedNoKey"}},
                         {{"name", "Puzzle"},
                          {"components",
                           {{{"type", "haveObjects"},
                             {"handleBild", "Handle"},
                             {"ironKlumpBild", "Lump"},
                             {"crowbarBild", "Crowbar"},
                             {"plankaDoorHolder", "PlankDoor"}}}}}}));
    auto* puzzle = s.o("Puzzle")->getComponent<game::PlatePuzzleProgress>();
    auto x = [&](const char* n) { return s.o(n)->getComponent<engine::RectTransform>()->anchorMin.x; };
    s.t.step();
    // With neither piece found, both icons are set to the middle.
    EXPECT_FLOAT_EQ(x("Handle"), 0.5f);
    EXPECT_FLOAT_EQ(x("Lump"), 0.5f);
    puzzle->handleOK = puzzle->ironKlumpOK = true;
    s.t.step();
    // Side by side, each icon stands 0.06 from the middle: 0.5 - 0.06 = 0.44 and 0.5 + 0.06 =
    // 0.56. The height stays as the scene gave it.
    EXPECT_FLOAT_EQ(x("Lump"), 0.44f);
    EXPECT_FLOAT_EQ(x("Handle"), 0.56f);
    EXPECT_FLOAT_EQ(s.o("Handle")->getComponent<engine::RectTransform>()->anchorMin.y, 0.9f);
    // One broken plank is not enough; the door changes its tag when both flags are set.
    puzzle->brakedPlanka1 = true;
    s.t.step();
    EXPECT_EQ(s.o("PlankDoor")->tag(), "doorLockedNoKey");
    puzzle->brakedPlanka2 = true;
    s.t.step();
    EXPECT_EQ(s.o("PlankDoor")->tag(), "doorClosed");
    EXPECT_FALSE(s.on("Crowbar"));
    // Both flags are still set here. If the puzzle wrote the tag in every frame, a door the player
    // had opened would turn back to "doorClosed".
    s.o("PlankDoor")->setTag("doorOpen");
    s.t.step();
    EXPECT_EQ(s.o("PlankDoor")->tag(), "doorOpen") << "once";
}

TEST(PuzzleAndCounters, TheBookCounterShowsItsSignOnceAtEight) {
    auto text = [](const char* name) { return json{{"name", name}, {"components", {{{"type", "Text"}}}}}; };
    Small s(json::array({text("Keys"),
                         text("Books"),
                         {{"name", "Sign"}, {"active", false}, {"components", {{{"type", "TextInactivate"}}}}},
                         {{"name", "Counters"},
                          {"components",
                           {{{"type", "CountKeys"}, {"keyCounterParent", "Keys"}},
                            {{"type", "CountBooks"}, {"bookText", "Books"}, {"allaBooksSkylt", "Sign"}}}}}}));
    auto* keys = s.o("Counters")->getComponent<game::CountKeys>();
    auto* books = s.o("Counters")->getComponent<game::CountBooks>();
    // Two up and one down leave 1.
    keys->countUpkeys();
    keys->countUpkeys();
    keys->countDownkeys();
    // Written straight into the field, one short of the full count, so the text and the sign have
    // to come from the component's own frame.
    books->books = 7;
    s.t.step();
    EXPECT_EQ(s.o("Keys")->getComponent<engine::Text>()->text(), "1");
    EXPECT_EQ(s.o("Books")->getComponent<engine::Text>()->text(), "7 / 8");
    EXPECT_FALSE(s.on("Sign"));
    books->countUpBooks();
    s.t.step();
    EXPECT_EQ(s.o("Books")->getComponent<engine::Text>()->text(), "8 / 8");
    EXPECT_TRUE(s.on("Sign"));
    EXPECT_TRUE(s.o("Sign")->getComponent<game::SlidingHint>()->travelDown);
    // The sign slides away and hides itself; the count staying at 8 does not bring it back.
    s.o("Sign")->setActive(false);
    s.o("Sign")->getComponent<game::SlidingHint>()->travelDown = false;
    s.t.step(3);
    EXPECT_FALSE(s.on("Sign"));
    EXPECT_FALSE(s.o("Sign")->getComponent<game::SlidingHint>()->travelDown);
    // The count is not capped at the total: a ninth book reads "9 / 8". The sign is tied to its
    // first showing and not to the number.
    books->countUpBooks();
    s.t.step();
    EXPECT_EQ(s.o("Books")->getComponent<engine::Text>()->text(), "9 / 8");
    EXPECT_FALSE(s.on("Sign")) << "no second sign";
}

// Over games of many seeds, each game switches exactly one place of each family on, the one it
// drew, and every place of each family comes up: a place never drawn would be a place no game has.
TEST(RandomPlaces, ExactlyOnePlaceOfEachIsSwitchedOnEveryPlaceComesUpAndTheGizmoCountsItsChildren) {
    json objects = json::array();
    // Each row holds the component type, the prefix of its fields and the number of places. With
    // three entries nlohmann keeps a row as an array; rows of two that begin with a string would
    // turn the whole list into an object, and p[0] would fail.
    json places = {
        {"RandomDunkPlace", "dunkPlace", 4}, {"RandomKeyPlace", "keyPlace", 3}, {"RandomKofotPlace", "kofotPlace", 3}};
    for (auto& p : places) {
        std::string cls = p[0], field = p[1];
        json comp = {{"type", cls}};
        json kids = json::array();
        for (int k = 1; k <= p[2].get<int>(); ++k) {
            // Place k is the k-th child and starts off, and the component refers to it by path:
            // for the second key place, keyPlace2 is "RandomKeyPlace/keyPlace2". The checks below
            // index the children by the drawn number, so this order matters.
            kids.push_back(off(field + std::to_string(k)));
            comp[field + std::to_string(k)] = cls + "/" + field + std::to_string(k);
        }
        objects.push_back({{"name", cls}, {"components", {comp}}, {"children", kids}});
    }
    objects.push_back(
        {{"name", "Orbs"}, {"components", {{{"type", "OrbGizmo"}}}}, {"children", {{{"name", "A"}}, {{"name", "B"}}}}});
    std::map<std::string, std::vector<int>> drawn;
    for (auto& p : places) drawn[p[0]] = std::vector<int>(p[2].get<size_t>(), 0);
    // The seeds are fixed, so a failure can be repeated. Forty games are ample for the check at
    // the end: with even draws, a given one of four places is missed with a chance of 0.75^40,
    // about 1 in 100,000.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Small s(objects);
        s.t.world->random().seed(seed);  // the places draw as they start, at the first frame
        s.t.step();
        for (auto& p : places) {
            std::string cls = p[0];
            // All three scene types are reached through this one class.
            auto* r = s.o(cls)->getComponent<game::RandomPlace>();
            int active = 0;
            for (GameObject* c : s.o(cls)->children()) active += c->activeSelf() ? 1 : 0;
            EXPECT_EQ(active, 1) << cls;
            // These two stop the test instead of letting a number out of range index past the
            // children and the tally below. Numbers count from 1, the vectors from 0.
            ASSERT_GE(r->number, 1);
            ASSERT_LE(r->number, p[2].get<int>());
            EXPECT_TRUE(s.o(cls)->children()[static_cast<size_t>(r->number - 1)]->activeSelf());
            ++drawn[cls][static_cast<size_t>(r->number - 1)];
        }
        // The gizmo's children are the same in each game, so one look at the log is enough; A and
        // B make 2.
        if (seed == 1) {
            bool logged = false;
            for (auto& l : s.t.world->log().recent()) logged = logged || l == "Orb count: 2";
            EXPECT_TRUE(logged);
        }
    }
    for (auto& [cls, counts] : drawn)
        for (size_t k = 0; k < counts.size(); ++k)
            EXPECT_GT(counts[k], 0) << cls << ": place " << k + 1 << " never drawn";
}

namespace {
// A part with a mesh filter and no renderer: the filter is enough for it to be merged.
json boxMesh(const std::string& name, json pos) {
    return {{"name", name}, {"position", pos}, {"components", {{{"type", "MeshFilter"}, {"mesh", "box"}}}}};
}
std::shared_ptr<engine::Mesh> unitBox() {
    auto m = std::make_shared<engine::Mesh>();
    // The three low bits of i choose the sides, so each of the 8 corners comes up three times.
    // Vertex 5, binary 101, is (0.5, -0.5, 0.5).
    for (int i = 0; i < 24; ++i) m->vertices.push_back({(i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f});
    // The remainder keeps all 36 indices within the 24 vertices. The triangles do not follow the
    // faces of a box; the checks look at the vertices alone.
    for (uint32_t i = 0; i < 36; ++i) m->indices.push_back(i % 24);
    return m;
}
}  // namespace

TEST(SceneHelpers, CombineMeshMergesTheFiltersIntoOneMeshAndColliderWithThePartsSwitchedOff) {
    for (std::string cls : {"CombineMesh", "CombineMesh2"}) {
        for (bool turned : {false, true}) {
            SCOPED_TRACE(cls + (turned ? ", turned" : ""));
            testing_support::TestWorld t;
            // The mesh has to be in the assets before the scene that names "box" is loaded.
            t.assets.put<engine::Mesh>("box", unitBox());
            json parent = {{"name", "Shelf"},
                           {"position", {2, 1, 3}},
                           {"components",
                            {{{"type", "MeshFilter"}, {"mesh", "box"}}, {{"type", "MeshRenderer"}}, {{"type", cls}}}},
                           {"children", {boxMesh("A", {1, 0, 0}), boxMesh("B", {0, 0, 2})}}};
            // A turned parent shows whether the merge takes rotation into account; with an
            // unturned one, adding up the positions would pass too.
            if (turned) parent["rotation"] = {0, 90, 0};
            for (auto& e : t.load(json{{"objects", {parent}}}.dump())) ADD_FAILURE() << e;
            GameObject* shelf = t.find("Shelf");
            // Taken before the first step, which merges the parts and moves the shelf. Unturned,
            // this corner is at (2, 1, 3) + (1, 0, 0) + (0.5, 0.5, 0.5) = (3.5, 1.5, 3.5).
            engine::Vec3 wasA = t.path("Shelf/A")->transform().transformPoint({0.5f, 0.5f, 0.5f});
            t.step();
            auto mesh = shelf->getComponent<engine::MeshFilter>()->sharedMesh();
            ASSERT_NE(mesh, nullptr);
            // Three boxes of 24 vertices: the shelf's own mesh counts along with A and B.
            EXPECT_EQ(mesh->vertices.size(), 72u);
            EXPECT_FALSE(t.path("Shelf/A")->activeSelf());
            EXPECT_FALSE(t.path("Shelf/B")->activeSelf());
            EXPECT_TRUE(shelf->activeSelf());
            // The shelf itself ends at the origin, so the merged vertices have to carry its old
            // place; the corner check below proves that they do.
            EXPECT_EQ(shelf->transform().localPosition(), engine::Vec3(0));
            // Here the two types differ: CombineMesh adds a mesh collider and CombineMesh2 does
            // not.
            EXPECT_EQ(shelf->getComponent<engine::MeshCollider>() != nullptr, cls == "CombineMesh");
            // The corner of part A that stood at `wasA` stands there still.
            bool found = false;
            for (engine::Vec3 v : mesh->vertices)
                found = found || glm::distance(shelf->transform().transformPoint(v), wasA) < 1e-4f;
            EXPECT_TRUE(found);
        }
    }
    // An object without children goes the same way: its own mesh is kept, with 24 vertices, and it
    // still moves to the origin.
    testing_support::TestWorld t;
    t.assets.put<engine::Mesh>("box", unitBox());
    for (auto& e :
         t.load(json{{"objects",
                      {{{"name", "Lone"},
                        {"position", {1, 1, 1}},
                        {"components", {{{"type", "MeshFilter"}, {"mesh", "box"}}, {{"type", "CombineMesh"}}}}}}}}
                    .dump()))
        ADD_FAILURE() << e;
    t.step();
    EXPECT_EQ(t.find("Lone")->getComponent<engine::MeshFilter>()->sharedMesh()->vertices.size(), 24u);
    EXPECT_EQ(t.find("Lone")->transform().localPosition(), engine::Vec3(0));
}

TEST(SceneHelpers, AnEffectGoesAfterAMomentAndAPropInHandFollowsAndTurnsAfter) {
    Small s(json::array({{{"name", "Puff"}, {"components", {{{"type", "destroyInSeconds"}}}}},
                         {{"name", "Hand"}, {"position", {0, 2, 0}}},
                         {{"name", "Prop"},
                          {"position", {0.3, 1.7, 0.5}},
                          {"components", {{{"type", "handObjectMoves"}, {"goFollow", "Hand"}}}}}}));
    s.t.step();
    // With the frame before it this makes about 1.2 s, and the next wait brings it to about 1.35
    // s; the effect has to go between the two.
    s.t.stepSeconds(1.18f);
    EXPECT_NE(s.t.find("Puff"), nullptr);
    s.t.stepSeconds(0.15f);
    EXPECT_EQ(s.t.find("Puff"), nullptr);

    GameObject* hand = s.o("Hand");
    GameObject* prop = s.o("Prop");
    // The prop starts at (0.3, -0.3, 0.5) from the hand. After the move it is expected at (1, 2,
    // 0) plus that same offset, so the hand's quarter turn must not swing it round.
    hand->transform().setPosition({1, 2, 0});
    hand->transform().setEulerAngles({0, 90, 0});
    s.t.step();
    EXPECT_LT(glm::distance(prop->transform().position(), engine::Vec3(1.3f, 1.7f, 0.5f)), 1e-4f);
    // The place follows at once but the turn is eased. The prop began unturned, so its whole angle
    // is this frame's share: 90 degrees times 3 a second times 1/60 s, or 4.5 degrees.
    float turned = glm::degrees(glm::angle(prop->transform().rotation()));
    EXPECT_NEAR(turned, 90 * 3.0f / 60.0f, 0.2f) << "about 5 % of the turn in a frame";
}

TEST(SceneHelpers, WaterSwaysAndRunsAndAParticleOnAVaseIsLogged) {
    // Sweeps 20 seconds in small steps: the sway never goes below zero or above 0.05, give or take
    // rounding, and is the same on both axes.
    for (float t = 0; t <= 20; t += 0.05f) {
        engine::Vec2 p = game::WaterMovement::surfaceOffset(t);
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, 0.05f + 1e-6f);
        ASSERT_EQ(p.x, p.y);
    }
    EXPECT_NEAR(game::WaterMovement::surfaceOffset(5).x, 0.05f, 1e-5f);
    EXPECT_NEAR(game::WaterMovement::surfaceOffset(2.5f).x, 0.025f, 1e-5f);
    // Unlike the sway, the pipe's water moves differently on the two axes: after 3 seconds 0.6 and
    // 0.9, which is 0.2 and 0.3 for each second.
    EXPECT_NEAR(game::WaterMovement::pipeOffset(3).x, 0.6f, 1e-5f);
    EXPECT_NEAR(game::WaterMovement::pipeOffset(3).y, 0.9f, 1e-4f);

    Small s(json::array(
        {{{"name", "Surface"}, {"components", {{{"type", "MeshRenderer"}}}}},
         {{"name", "Pipe"}, {"components", {{{"type", "MeshRenderer"}}}}},
         {{"name", "Water"},
          {"components", {{{"type", "WaterMovement"}, {"waterSurface", "Surface"}, {"pipeWater", "Pipe"}}}}},
         {{"name", "Dust"}, {"components", {{{"type", "particleCollider"}}}}},
         {{"name", "Vase"}, {"tag", "vas"}},
         {{"name", "Shelf"}}}));
    s.t.stepSeconds(3);
    // The expected offsets are worked out from the world's own clock and not from a flat 3, since
    // the stepped frames need not add up to exactly that. The tolerance of 0.01 leaves room for a
    // frame's difference: at 0.2 a second the pipe moves about 0.003 in 1/60 s.
    float t = static_cast<float>(s.t.world->time().time);
    auto offset = [&](const char* n) {
        return s.o(n)->getComponent<engine::MeshRenderer>()->currentMaterial().mainTextureOffset;
    };
    EXPECT_NEAR(offset("Pipe").x, game::WaterMovement::pipeOffset(t).x, 0.01f);
    EXPECT_NEAR(offset("Surface").x, game::WaterMovement::surfaceOffset(t).x, 0.01f);
    auto* dust = s.o("Dust")->getComponent<game::ParticleHitLog>();
    // The shelf has no "vas" tag and must leave no line, so the single line counted below comes
    // from the vase.
    dust->onParticleCollision(*s.o("Shelf"));
    dust->onParticleCollision(*s.o("Vase"));
    int lines = 0;
    for (auto& l : s.t.world->log().recent()) lines += l == "Hit Hexla" ? 1 : 0;
    EXPECT_EQ(lines, 1);
}
