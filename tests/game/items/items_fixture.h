/*
 * Builds a complete scene as JSON, loads it into a test world and gives tests short calls to act
 * on it and read the outcome. The name tables come first: each string in them serves both as a
 * component's field name and as the name, or part of the name, of the object, sound or clip wired
 * to it. The Items constructor turns the tables into field maps and objects, loads them in one go,
 * looks up the ray, the inventory, the eye and the target, and runs one frame. A test then sets a
 * tag or places a loose item, aims, presses and steps the world itself. The results are read back
 * through object active states, started sounds and registered fields.
 */
#pragma once
// A small world for the interaction ray: the ray on a rig looking along +z from (0, 1, 0), the
// inventory on "GameController" with every held model, loose-copy template and text wired, the
// HUD's buttons, the objects the targets change, and one object 2 m ahead whose tag a test
// sets. Sounds and clips are named after the fields that play them, so that a test can tell
// which one played; flags and objects are read by their field names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"
#include "game/items/PickUpButtonHandler.h"
#include "tests/game/media_fixture.h"

namespace items_test {

using engine::GameObject;
using nlohmann::json;

// The held model of each item and the template a drop copies, as the inventory names them.
struct Held {
    // One string with three uses: the field on both the ray and the inventory, the object's name
    // under Hand, and the ending of the template's name. For "tb1" these are the field tb1, the
    // object Hand/tb1 and the template Loose_tb1.
    const char* model;
    // Only the inventory is given this field. The one template the ray gets is newArrow, set in
    // rayFieldsFor.
    const char* copy;
};
// Both names are spelled out because the second can't be derived from the first: vas gives newvas,
// but avbitare gives newAvbitare and hammare gives newHammare. A new item needs just a row here,
// as the constructor makes its model, its template and its fields from it. The dart has no row,
// since its held model is shown by the ray alone; its template is added separately.
inline const Held kHeld[] = {
    {"tb1", "newtb1"},
    {"tb2", "newtb2"},
    {"tb3", "newtb3"},
    {"tb4", "newtb4"},
    {"avbitare", "newAvbitare"},
    {"hammare", "newHammare"},
    {"vas", "newvas"},
    {"vas2", "newvas2"},
    {"safeKey", "newsafeKey"},
    {"exitKey", "newexitKey"},
    {"hanglockKey", "newhanglockKey"},
    {"padlockCode", "newpadlockCode"},
    {"armborst", "newarmborst"},
    {"weaponKey", "newweaponKey"},
    {"screwdriver", "newscrewdriver"},
    {"planka", "newplanka"},
    {"battery", "newbattery"},
    {"playhouseKey", "newplayhouseKey"},
    {"carKey", "newcarKey"},
    {"melon", "newmelon"},
    {"teddy", "newteddy"},
    {"kugg1", "newkugg1"},
    {"kugg2", "newkugg2"},
    {"message", "newmessage"},
    {"brunnsvev", "newbrunnsvev"},
    {"oldShotgun", "newoldShotgun"},
    {"gunDel1", "newgunDel1"},
    {"gunDel2", "newgunDel2"},
    {"gunDel3", "newgunDel3"},
    {"topplock", "newtopplock"},
    {"carbattery", "newcarbattery"},
    {"gascan", "newgascan"},
    {"wrench", "newwrench"},
    {"sparkplug", "newsparkplug"},
    {"meat", "newmeat"},
    {"specialkey", "newspecialkey"},
    {"book", "newbook"},
    {"pepperspray", "newpepperspray"},
    {"remote", "newremote"},
    {"birdSeed", "newbirdSeed"},
    {"freezeTrap", "newfreezeTrap"},
};
// Models only the ray shows.
inline const char* const kRayModels[] = {"arrowArmborst", "Armborstladdad", "ArmborstOladdad", "ammo"};

// Each becomes an inactive object under HUD/Texts and a field of the same name on both the ray and
// the inventory, so text() takes these strings as they stand.
inline const char* const kNames[] = {"hangLockKeyText", "padlockCodeText",  "hammerText",        "safeKeyText",
                                     "AvbitarTongText", "HusnyckelText",    "CrossbowText",      "TranquilizerDartText",
                                     "weaponKeyText",   "screwdriverText",  "plankText",         "batteryText",
                                     "tavelbitText",    "playhouseKeyText", "melonText",         "teddyText",
                                     "cogwheelText",    "winchhandleText",  "PartOfShotgunText", "ShotgunText",
                                     "AmmoText",        "carKeyText",       "EnginePartText",    "SparkPlugText",
                                     "GasolineCanText", "CarBatteryText",   "WrenchText",        "MeatText",
                                     "specialKeyText",  "bookText",         "peppersprayText",   "RemoteControlText",
                                     "BirdSeedText",    "freezeTrapText"};
// These are wired like kNames, with one exception: a message that the ray has no field for must
// also be listed in the erase loop in the constructor, as NeedcarKeyText is.
inline const char* const kMessages[] = {"NeedShotgunText",
                                        "NeedhangLockKeyText",
                                        "NeedpadlockCodeText",
                                        "NeedhammerText",
                                        "NeedsafeKeyText",
                                        "NeedAvbitarTongText",
                                        "NeedHusnyckelText",
                                        "NeedCrossbowText",
                                        "NeedweaponKeyText",
                                        "NeedscrewdriverText",
                                        "NeedbatteryText",
                                        "NeedplayhouseKeyText",
                                        "cutThingsHereText",
                                        "NeedWinchhandleText",
                                        "NeedFindSwitchText",
                                        "missinTavelbitarText",
                                        "NeedcarKeyText",
                                        "NeedCarBatteryText",
                                        "NeedSparkPlugText",
                                        "emptyPlateText",
                                        "emptyBowlText",
                                        "NeedEnginePartText",
                                        "NeedWrenchText",
                                        "NeedGasolineText",
                                        "NeedSpecialKeyText",
                                        "NeedRemoteControlText",
                                        "CantopenDoorYetText",
                                        "SomethingMissingHereText",
                                        "somethingInsideMelonText",
                                        "ShotgunLoadedText",
                                        "MaybePutSomethingHereText",
                                        "MaybeUsePlanksText"};
// Each is registered as a sound under its own name and then set as the ray field of that name, so
// played("doorLocked") asks about the field doorLocked.
inline const char* const kRaySounds[] = {
    "klippKabel",     "taBortPlanka",    "doorLocked",      "safeDoordoorLocked", "safeDoorOpen",  "vapenDoorOpen",
    "hitCam",         "plockaUppObject", "plockaUppNyckel", "plockaUppCrossbow",  "placeBattery",  "pickUpTeddy",
    "placebrunnsvev", "placeMelon",      "drarIspak",       "meatPlate",          "vind2Dooropen", "vind2Lockopen",
    "pickUpGascan",   "skruva",          "fillSeed"};
// The shared sound holder's clips the ray calls for, under their fields' names.
inline const char* const kHolderSounds[] = {"pickUpLoaded", "shotgunEmpty", "shotgunLoad", "crossbowLoad",
                                            "placeTavelbit"};
// Every set piece and the target carry the whole list, so whichever of them the ray picks can play
// whichever clip it names. It also means that a clip's name alone doesn't tell which object played
// it.
inline const char* const kClips[] = {
    "FanSpinn",     "DlockAnim",     "BatteryLockOpen", "BattSpakOK",   "BattSpakNotOK",
    "safeDoorOpen", "VapenDoorOpen", "Screw1Open",      "Screw2Open",   "ELscrew",
    "openToyLock",  "vind2LockOpen", "vind2DoorOpen",   "fakeWallMove", "Spak",
    "sprintAnim",   "Load",          "OpenEmpty"};
// Objects the target rows switch or play clips on, by the ray's field names.
inline const char* const kSetPieces[] = {"avklipptKabelCellar",
                                         "avklipptKabelVind",
                                         "KabelVind",
                                         "avklipptKabel",
                                         "fan",
                                         "fanCollider",
                                         "LampaDoor1",
                                         "LampaDoor2",
                                         "Bom",
                                         "DdoorLock",
                                         "kamera",
                                         "kameraBroken",
                                         "kameraSeeTrigger",
                                         "galler",
                                         "gallerColliders",
                                         "batteryOnPlace",
                                         "batterySpak",
                                         "playhouseDoor",
                                         "giljoCutArea",
                                         "melonInPlace",
                                         "playHouseLucka",
                                         "kugg1inPlace",
                                         "kugg2inPlace",
                                         "brunnsvevInPlace",
                                         "extremeLockOn",
                                         "extremeLockOff",
                                         "topplockInPlace",
                                         "carbatteryInPlace",
                                         "sparkPlugInPlace",
                                         "sparkPlugCable",
                                         "meatOnPlate",
                                         "spiderTrigger",
                                         "specialkeyLock",
                                         "specialkeyDoor",
                                         "specialkeyInPlace",
                                         "secretWall",
                                         "bookInPlace",
                                         "shootArrowRay",
                                         "shootRay",
                                         "sprayParticle",
                                         "oldShotgunAnim"};

// Starts from an explicit empty array so that the result is a JSON array even if kClips were to
// have no entries; a default json would stay null.
inline json clipsFor() {
    json clips = json::array();
    for (const char* c : kClips) clips.push_back(c);
    return clips;
}
// Makes one object that can be switched, animated, heard, hidden by its renderer or moved by its
// body, so that the same shape serves all names in kSetPieces whatever is done to them.
inline json setPiece(const std::string& name) {
    // The braces matter here. nlohmann::json reads a list as an object when each element is a pair
    // starting with a string, and as an array otherwise. Each component is a list of such pairs
    // and becomes an object; the list of components becomes an array.
    json comps = {{{"type", "Animation"}, {"clips", clipsFor()}},
                  {{"type", "AudioSource"}},
                  {{"type", "MeshRenderer"}},
                  {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}}};
    // Only this piece gets a collider, and it starts disabled, so a test can tell whether it has
    // been switched on.
    if (name == "galler") comps.push_back({{"type", "BoxCollider"}, {"enabled", false}});
    // The pieces share one spot 51 m below the ray's height of 1, out of its way. Being kinematic
    // and without gravity, they stay there.
    return {{"name", name}, {"position", {0, -50, 0}}, {"components", comps}};
}

// The pointers are borrowed from the world inside t, which holds the objects: they are set once in
// the constructor and must not be used after a test has destroyed what they point to.
struct Items {
    testing_support::TestWorld t;
    game::InteractionRay* ray = nullptr;
    game::InventoryController* inv = nullptr;
    // The ray's SeeRay field names this object, so turning it aims the ray while the rig stays as
    // it is.
    GameObject* eye = nullptr;
    // Loaded without a tag; a test sets one to choose what the ray is looking at. loose() moves it
    // out of the way.
    GameObject* target = nullptr;

    // The scene is made in parts: one function building all of it is more than the compiler's
    // debug information tracks in one go.
    static json rayFieldsFor() {
        // The values are names or paths of scene objects, except that a leading "@" names a
        // template: "@Loose_arrow" is the entry "Loose_arrow" in the templates list. A renamed
        // object must be renamed here too. The type "PickUp" is the component the constructor
        // fetches from the rig as InteractionRay.
        return {{"type", "PickUp"},
                {"gameController", "GameController"},
                {"Hexla", "HexlaParent"},
                {"HexlaStartPos", "HexlaStart"},
                {"SeeRay", "Rig/Eye"},
                {"pickUpButton", "HUD/PickUpButton"},
                {"dropPoint", "DropPoint"},
                {"dropObjectButton", "HUD/DropObjectButton"},
                {"soundHolder", "SoundEffects"},
                {"mittenRing", "HUD/MittenRing"},
                {"doorRayHolder", "DoorRay"},
                {"arrowButton", "HUD/ArrowButton"},
                {"newArrow", "@Loose_arrow"},
                {"shootButton", "HUD/ShootButton"},
                {"sprayButton", "HUD/SprayButton"},
                {"useRemoteButton", "HUD/UseRemoteButton"},
                {"skruvPlatta", "Plate"},
                {"skruvPlattaOutside", "PlateOutside"},
                {"prisonDoor", "PrisonDoor"},
                {"giljotin", "Giljotin"},
                {"brunnsvevsHolder", "Well"},
                {"spider", "Spider"},
                {"crow", "Crow"}};
    }
    static json inventoryFieldsFor() {
        // Fields shared with the ray, such as dropPoint and the buttons, name the same objects, so
        // a change made by one component is seen by the other. The item, template and text fields
        // are added in the constructor.
        return {{"type", "InventoryController"},
                {"Hexla", "HexlaParent"},
                {"gameController", "GameController"},
                {"mittenRing", "HUD/MittenRing"},
                {"pickUpButton", "HUD/PickUpButton"},
                {"dropPoint", "DropPoint"},
                {"dropPointFreezeTrap", "DropPointFreezeTrap"},
                {"dropObjectButton", "HUD/DropObjectButton"},
                {"arrowButton", "HUD/ArrowButton"},
                {"sprayButton", "HUD/SprayButton"},
                {"useRemoteButton", "HUD/UseRemoteButton"},
                {"placeObjectButton", "HUD/PlaceObjectButton"},
                {"highlightedPlanka", "HighlightedPlanka"},
                {"highlightedPlankaTrigger", "HighlightedPlankaTrigger"},
                {"plankaHole", "PlankaHole"},
                {"newArrow", "@Loose_arrow"},
                {"shootArrowRay", "shootArrowRay"},
                {"shootButton", "HUD/ShootButton"},
                {"shootRay", "shootRay"}};
    }
    // The texts come in ready made and are placed under HUD/Texts, the path that the text fields
    // and text() use.
    static json hudObject(json texts) {
        // The buttons start inactive, so one that shows has been switched on by the game code. The
        // pick-up button calls its handler through onClick, and the SeeObjects component beside it
        // is what pressNow() fetches as PickUpButtonHandler. The drop button has no onClick entry;
        // dropObjects is given the button through btn1 instead.
        return {
            {"name", "HUD"},
            {"children",
             {{{"name", "PickUpButton"},
               {"active", false},
               {"components",
                {{{"type", "Button"}, {"onClick", {{{"object", "HUD/PickUpButton"}, {"method", "PickUpButton"}}}}},
                 {{"type", "SeeObjects"}, {"handHolder", "Rig"}}}}},
              {{"name", "MittenRing"}, {"active", false}},
              {{"name", "DropObjectButton"},
               {"active", false},
               {"components",
                {{{"type", "Button"}},
                 {{"type", "dropObjects"}, {"gameController", "GameController"}, {"btn1", "HUD/DropObjectButton"}}}}},
              {{"name", "ArrowButton"}, {"active", false}},
              {{"name", "ShootButton"}, {"active", false}},
              {{"name", "SprayButton"},
               {"active", false},
               {"components", {{{"type", "sprayPepper"}, {"spray", "sprayParticle"}, {"soundHolder", "SpraySound"}}}}},
              {{"name", "UseRemoteButton"}, {"active", false}},
              {{"name", "PlaceObjectButton"}, {"active", false}},
              {{"name", "Texts"}, {"children", texts}}}}};
    }
    // Puts the fixed part of the scene together around the parts the constructor has built. The
    // arguments are copies, so the caller's JSON is unchanged and texts can be moved on into the
    // HUD.
    static json sceneObjects(json invFields, json rayFields, json hand, json texts, json soundHolder) {
        // Of the objects listed here, only Target has a collider, so nothing else stands in the
        // ray's line. The drop point is on that line at z = 1, nearer than the target at z = 2, so
        // a copy left there comes in front of the target. Its turn of 30 degrees lets a test tell
        // a copy that took over the drop point's rotation from one that did not. EnemyAIHexla,
        // openDoors and startNewDay start disabled, so a test can see when one is enabled.
        json objects = {
            {{"name", "GameController"},
             {"components",
              {invFields,
               {{"type", "CheckExitDoor"}},
               {{"type", "checkTheCar"}},
               {{"type", "startNewDay"}, {"enabled", false}}}}},
            {{"name", "HexlaParent"}, {"components", {{{"type", "EnemyAIHexla"}, {"enabled", false}}}}},
            {{"name", "HexlaStart"}, {"position", {10, 0, 10}}},
            {{"name", "Rig"},
             {"components", {{{"type", "AudioSource"}}, rayFields}},
             {"children", {{{"name", "Eye"}, {"position", {0, 1, 0}}}}}},
            {{"name", "Hand"}, {"children", hand}},
            hudObject(std::move(texts)),
            {{"name", "SoundEffects"}, {"components", {{{"type", "AudioSource"}}, soundHolder}}},
            {{"name", "SpraySound"}, {"active", false}},
            {{"name", "DropPoint"}, {"position", {0, 1, 1}}, {"rotation", {0, 30, 0}}},
            {{"name", "DropPointFreezeTrap"}, {"position", {0, 0.2, 0.8}}},
            {{"name", "HighlightedPlanka"}, {"active", false}},
            {{"name", "HighlightedPlankaTrigger"}, {"active", false}},
            {{"name", "PlankaHole"}, {"active", false}},
            {{"name", "DoorRay"}, {"components", {{{"type", "openDoors"}, {"enabled", false}}}}},
            {{"name", "Plate"}, {"components", {{{"type", "skruvplatta"}}}}},
            {{"name", "PlateOutside"}, {"components", {{{"type", "skruvplattaOutside"}}}}},
            {{"name", "PrisonDoor"}, {"components", {{{"type", "prisonDoorOpenClose"}}}}},
            {{"name", "Giljotin"}, {"components", {{{"type", "giljotinTrigger"}}}}},
            {{"name", "Well"}, {"components", {{{"type", "playerVevar"}}}}},
            {{"name", "Spider"}, {"components", {{{"type", "spiderControll"}}}}},
            {{"name", "Crow"}, {"components", {{{"type", "CrowControl"}}}}},
            {{"name", "Target"},
             {"position", {0, 1, 2}},
             {"components",
              {{{"type", "BoxCollider"}, {"size", {0.6, 0.6, 0.2}}},
               {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
               {{"type", "HingeJoint"}},
               {{"type", "Animation"}, {"clips", clipsFor()}},
               {{"type", "AudioSource"}}}}},
        };
        return objects;
    }

    // The extra objects use the same JSON form as the rest of the scene and are added last, at the
    // top level. They can name the sounds and clips registered here.
    explicit Items(json extraObjects = json::array()) {
        // Sounds and clips are registered before the scene is loaded because the components in it
        // refer to them by name.
        for (const char* s : kRaySounds) game_test::addSounds(t, {s});
        for (const char* s : kHolderSounds) game_test::addSounds(t, {s});
        for (const char* c : kClips) game_test::addClip(t, c, 0.5f, engine::WrapMode::Once);

        json rayFields = rayFieldsFor();
        json invFields = inventoryFieldsFor();
        // Made as arrays from the start, so that a list which receives nothing is still written
        // out as [] and not as null.
        json hand = json::array(), templates = json::array(), texts = json::array(), pieces = json::array();
        // One row feeds four places. For {"hammare", "newHammare"}, both field maps get hammare =
        // "Hand/hammare", the inventory gets newHammare = "@Loose_hammare", Hand gets an inactive
        // hammare, and the templates get Loose_hammare. The template is named after the model, not
        // after the copy field, and copyOf() relies on this.
        for (const Held& h : kHeld) {
            rayFields[h.model] = std::string("Hand/") + h.model;
            invFields[h.model] = std::string("Hand/") + h.model;
            invFields[h.copy] = std::string("@Loose_") + h.model;
            hand.push_back({{"name", h.model}, {"active", false}});
            templates.push_back(looseTemplate(std::string("Loose_") + h.model));
        }
        // Both field maps already name this template as newArrow; only the template itself is left
        // to make, which brings the total to 42 with the 41 rows of kHeld.
        templates.push_back(looseTemplate("Loose_arrow"));
        // These go under Hand as well, so held() works for them, but the inventory gets no field
        // for them.
        for (const char* m : kRayModels) {
            rayFields[m] = std::string("Hand/") + m;
            hand.push_back({{"name", m}, {"active", false}});
        }
        for (const char* n : kNames) texts.push_back({{"name", n}, {"active", false}});
        for (const char* n : kMessages) texts.push_back({{"name", n}, {"active", false}});
        // One path goes into both maps, so the ray and the inventory switch the same text object.
        for (const char* n : kNames) rayFields[n] = invFields[n] = std::string("HUD/Texts/") + n;
        for (const char* n : kMessages) rayFields[n] = invFields[n] = std::string("HUD/Texts/") + n;
        // Fields the inventory has and the ray lacks are dropped when the ray's fields are set.
        for (const char* n : {"NeedcarKeyText", "CantopenDoorYetText", "MaybeUsePlanksText"}) rayFields.erase(n);
        for (const char* s : kRaySounds) rayFields[s] = s;
        // The field, the object and its name are all one string, so a test can look a piece up by
        // the ray's field name.
        for (const char* p : kSetPieces) {
            rayFields[p] = p;
            pieces.push_back(setPiece(p));
        }
        invFields["shootArrowRay"] = "shootArrowRay";
        invFields["shootRay"] = "shootRay";

        // The holder's fields are filled like the ray's sounds, so played() works alike for clips
        // started through either.
        json soundHolder = {{"type", "soundEffects"}};
        for (const char* s : kHolderSounds) soundHolder[s] = s;

        json objects = sceneObjects(invFields, rayFields, hand, texts, soundHolder);
        for (auto& p : pieces) objects.push_back(p);
        for (auto& o : extraObjects) objects.push_back(o);
        // Each load error becomes a test failure of its own. ADD_FAILURE is used because a fatal
        // assertion returns from its function, which googletest doesn't allow in a constructor;
        // the code therefore goes on to the lookups below.
        for (auto& e : t.load(json{{"objects", objects}, {"templates", templates}}.dump())) ADD_FAILURE() << e;
        ray = t.find("Rig")->getComponent<game::InteractionRay>();
        inv = t.find("GameController")->getComponent<game::InventoryController>();
        eye = t.find("Eye");
        target = t.find("Target");
        // One frame is run here, so a test starts with a world that has already been stepped once.
        // Later frames are up to the test.
        t.step();
    }

    // Without gravity an instance stays in the air where it is put. The body is not kinematic,
    // unlike the target's. The template carries no tag, so loose() has to set one.
    static json looseTemplate(const std::string& name) {
        return {
            {"name", name},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {0.3, 0.3, 0.3}}}, {{"type", "Rigidbody"}, {"useGravity", false}}}}};
    }

    // A click on the pick-up button, acted on in the next frame's pass (when the button shows).
    void press() { t.world->input().clickObject("HUD/PickUpButton"); }
    // The button's handler, whether the button shows or not: a press the pass has not yet seen.
    void pressNow() { t.path("HUD/PickUpButton")->getComponent<game::PickUpButtonHandler>()->PickUpButton(); }
    // Like press(), this only hands a click to the input; the world must be stepped before it can
    // have an effect.
    void pressDrop() { t.world->input().clickObject("HUD/DropObjectButton"); }
    // Puts a loose item with `tag` where the target stands, the target out of the way.
    GameObject* loose(const std::string& tag, engine::Vec3 at = {0, 1, 2}) {
        // The target's front face is at z = 1.9 and a loose item's at z = 1.85, so the two would
        // overlap if both stood at (0, 1, 2). A test that needs the target again must move it
        // back.
        target->transform().setPosition({0, -40, 0});
        // The same template serves for every tag, as the loose templates differ only in name. The
        // new name keeps the item apart from a dropped copy: copyOf("hammare") looks for
        // "Loose_hammare(Clone)" and doesn't find "Item_hammer".
        GameObject* o = t.world->instantiate(*t.world->findTemplate("Loose_hammare"), at, engine::Quat(1, 0, 0, 0));
        o->setTag(tag);
        o->setName("Item_" + tag);
        return o;
    }
    // The yaw is in degrees and replaces the previous one; it does not add to it. The target is
    // 0.6 wide, so at its front face, 1.9 m away, the ray leaves it beyond about 9 degrees: at 20
    // degrees it passes 0.69 m to the side, past the edge at 0.3.
    void look(float yaw) { eye->transform().setLocalEulerAngles(engine::Vec3(0, yaw, 0)); }

    // Reads the object's own active flag and not its parents', so switching off the whole HUD
    // doesn't change the answer for a text. A path that finds nothing gives false, the same as a
    // hidden object, so a test for "not shown" also passes on a misspelt name.
    bool shown(const std::string& path) const {
        GameObject* o = t.path(path);
        return o && o->activeSelf();
    }
    bool text(const std::string& name) const { return shown("HUD/Texts/" + name); }
    // Tells whether the model is showing in the hand, which is separate from the inventory's flag;
    // have() reads the flags.
    bool held(const std::string& model) const { return shown("Hand/" + model); }
    // Gives a count, not a yes or no, so a test can tell a sound started twice from one started
    // once.
    size_t played(const std::string& clip) { return game_test::started(t, clip); }

    // A field of a component, read by its registered name.
    static json field(const engine::Component& c, const std::string& name) {
        // In FieldInfo, write turns the component's value into JSON and read stores JSON into the
        // component. A name that isn't registered gives null here, whereas setField reports it as
        // a failure.
        const engine::FieldInfo* f = c.classInfo()->field(name);
        return f ? f->write(&c) : json();
    }
    // The inventory's have flags that are set.
    std::vector<std::string> have() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so it tests for the prefix "have".
        // Comparing the JSON value with true leaves out fields that aren't booleans, since a
        // number or a string never equals true. The names come in the order in which fields()
        // lists them.
        for (const auto& f : static_cast<const engine::ClassInfoBase*>(inv->classInfo())->fields())
            if (f.name.rfind("have", 0) == 0 && f.write(inv) == true) out.push_back(f.name);
        return out;
    }
    // Sets the flag alone: the model under Hand is not switched on, so right after this call
    // have() lists the item while held() still gives false.
    void setHave(const std::string& flag) { setField(*inv, flag, true); }
    // The value goes in as JSON through the field's own reader, so a test can set a field knowing
    // only its registered name. An unknown name fails the test, but the fatal assertion returns
    // only from this function, which must return void for that; the calling test runs on.
    static void setField(engine::Component& c, const std::string& name, json value) {
        const engine::FieldInfo* f = c.classInfo()->field(name);
        ASSERT_NE(f, nullptr) << name;
        engine::LoadContext ctx;
        f->read(&c, value, ctx);
    }
    // Takes the model's name, not the copy field's: for newAvbitare pass "avbitare". It relies on
    // an instance being named after its template with "(Clone)" added.
    GameObject* copyOf(const std::string& model) const { return t.find("Loose_" + model + "(Clone)"); }
};

}  // namespace items_test
