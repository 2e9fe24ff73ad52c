// The interaction ray's pass and the inventory: a pick-up with something in hand drops it first;
// a failed use says what is missing for 2 s; a press waits for something to act on; the drop
// button, the loaded crossbow and the two weapons' loads.

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/items/PepperSprayButton.h"
#include "tests/game/items/items_fixture.h"
#include "tests/support/fields.h"

using namespace items_test;

// Each case starts with the pliers in hand. A hammer that can be reached replaces them in a single
// press, and one that cannot leaves the hand and the request untouched.
TEST(InteractionRay, APickUpWithPliersInHandDropsThemFirstWithinTheRaysReach) {
    struct Case {
        float distance;
        int layer;
        bool prompt;
    };
    // The distances are to the hammer's near face (its box is 0.3 m deep).
    const Case cases[] = {{4.9f, 0, true}, {5.1f, 0, false}, {3.0f, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " m on layer " + std::to_string(c.layer));
        Items w;
        // The flag and the model are set directly, without a pick-up, so the hammer's pick-up clip
        // is the only one counted later.
        w.setHave("haveAvbitare");
        w.t.path("Hand/avbitare")->setActive(true);
        // The box is 0.3 m deep, so its centre lies 0.15 m behind the near face. For the first
        // case that is z = 5.05.
        GameObject* hammer = w.loose("hammer", {0, 1, c.distance + 0.15f});
        hammer->setLayer(c.layer);
        w.t.step();
        EXPECT_EQ(w.shown("HUD/PickUpButton"), c.prompt);
        EXPECT_EQ(w.text("hammerText"), c.prompt);
        w.pressNow();
        w.t.step();
        if (!c.prompt) {
            EXPECT_EQ(w.have(), std::vector<std::string>{"haveAvbitare"}) << "out of reach: nothing changes";
            EXPECT_TRUE(w.ray->pickUp) << "and the press waits";
            continue;
        }
        EXPECT_EQ(w.have(), std::vector<std::string>{"haveHammare"});
        GameObject* pliers = w.copyOf("avbitare");
        ASSERT_NE(pliers, nullptr) << "the pliers are left at the drop point";
        EXPECT_LT(glm::distance(pliers->transform().position(), w.t.find("DropPoint")->transform().position()), 1e-3f);
        EXPECT_LT(std::abs(glm::dot(pliers->transform().rotation(), w.t.find("DropPoint")->transform().rotation())) - 1,
                  1e-4f);
        EXPECT_TRUE(w.held("hammare"));
        EXPECT_FALSE(w.held("avbitare"));
        EXPECT_TRUE(w.shown("HUD/DropObjectButton"));
        EXPECT_FALSE(w.shown("HUD/MittenRing"));
        EXPECT_EQ(w.played("plockaUppObject"), 1u);
        // The loose hammer is looked for only after one more frame.
        w.t.step();
        EXPECT_EQ(w.t.find("Item_hammer"), nullptr) << "the loose hammer is gone";
    }
}

// The two failures share one countdown, and the later one has to restart it for its own text.
TEST(InteractionRay, AFailedUseShowsItsTextFor2SecondsAndASecondOneTakesOver) {
    Items w;
    w.target->setTag("safedoor");
    w.t.step();
    w.press();
    w.t.step();
    EXPECT_EQ(w.played("safeDoordoorLocked"), 1u);
    EXPECT_TRUE(w.text("NeedsafeKeyText"));
    // The first text has half a second left when the second failure comes.
    w.t.stepSeconds(1.5f);
    // A second failure, at the front door, hides the first text at once and shows its own.
    w.target->setTag("exitdoor");
    w.press();
    w.t.step();
    EXPECT_FALSE(w.text("NeedsafeKeyText"));
    EXPECT_TRUE(w.text("NeedHusnyckelText"));
    EXPECT_EQ(w.played("doorLocked"), 1u);
    // If the second text had only inherited the time left from the first, it would have gone after
    // 0.5 s. It must still be there at 1.9 s and be gone at about 2.1 s.
    w.t.stepSeconds(1.9f);
    EXPECT_TRUE(w.text("NeedHusnyckelText"));
    w.t.stepSeconds(0.2f);
    EXPECT_FALSE(w.text("NeedHusnyckelText"));
}

// Unlike the door ray, this ray does not drop a press over the floor or over nothing. The request
// stays set until there is an item to use it on.
TEST(InteractionRay, APressWaitsUntilTheRaySeesSomethingToActOn) {
    for (const char* at : {"golv", "nothing", "taken"}) {
        SCOPED_TRACE(at);
        Items w;
        if (std::string(at) == "golv") w.target->setTag("golv");
        if (std::string(at) == "nothing") w.look(180);
        if (std::string(at) == "taken") w.ray->playerTaken = true;
        w.t.step();
        w.pressNow();
        w.t.step(3);
        EXPECT_TRUE(w.ray->pickUp);
        EXPECT_FALSE(w.shown("HUD/PickUpButton"));
        // The hammer appears only after the press, and no further press is made in this test.
        w.loose("hammer", {0, 1, 3});
        w.look(0);
        w.t.step();
        if (std::string(at) == "taken") {
            EXPECT_TRUE(w.have().empty()) << "no pick-up while taken";
            EXPECT_FALSE(w.shown("HUD/PickUpButton"));
            // Letting the player go is enough: the next frame carries out the request that was
            // made while taken.
            w.ray->playerTaken = false;
            w.t.step();
        }
        EXPECT_EQ(w.have(), std::vector<std::string>{"haveHammare"}) << "taken with the old press";
    }
}

TEST(InteractionRay, TheDropButtonWithNothingInHandOnlyHidesItselfThenThePromptGoes3sLater) {
    Items w;
    w.loose("hammer");
    w.t.step();
    // Shown by hand, because with an empty hand nothing else would have brought it up.
    w.t.path("HUD/DropObjectButton")->setActive(true);
    w.pressDrop();
    w.t.step();
    EXPECT_FALSE(w.shown("HUD/DropObjectButton"));
    // The press starts the countdown even though nothing was dropped. This is what clears the
    // prompts below.
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "textTimerOnOff"));
    w.look(180);  // away, so that the pass does not show the prompt again
    // Three things are put up by hand, the ring, the item's name and its missing-item text, to
    // show that one countdown hides them all.
    w.t.path("HUD/MittenRing")->setActive(true);
    w.t.path("HUD/Texts/hammerText")->setActive(true);
    w.t.path("HUD/Texts/NeedhammerText")->setActive(true);
    w.t.stepSeconds(2.9f);
    EXPECT_TRUE(w.text("NeedhammerText"));
    // About 3.1 s since the press. The check before it came at about 2.9 s, so the three seconds
    // end between the two.
    w.t.stepSeconds(0.2f);
    EXPECT_FALSE(w.text("NeedhammerText"));
    EXPECT_FALSE(w.text("hammerText"));
    EXPECT_FALSE(w.shown("HUD/MittenRing"));
}

TEST(InteractionRay, TheCrossbowDropsWithItsDartAndComesUpUnloaded) {
    Items w;
    w.loose("armborst");
    w.t.step();
    w.press();
    w.t.step();
    // The hand has two models for the crossbow, and exactly one is to be shown: ArmborstOladdad
    // without a dart and Armborstladdad with one.
    EXPECT_TRUE(w.held("ArmborstOladdad"));
    EXPECT_FALSE(w.held("Armborstladdad"));
    w.loose("arrow");
    w.t.step();
    w.press();
    w.t.step();
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "haveArrow"));
    // Loading sets two flags, haveArrow and armborstArrowOK. The drop has to clear both, or the
    // crossbow would come back up as loaded.
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "armborstArrowOK"));
    EXPECT_TRUE(w.held("Armborstladdad"));
    EXPECT_EQ(w.played("crossbowLoad"), 1u);
    w.pressDrop();
    w.t.step();
    ASSERT_NE(w.copyOf("armborst"), nullptr);
    ASSERT_NE(w.copyOf("arrow"), nullptr) << "two copies: the crossbow and its dart";
    EXPECT_FALSE(testing_support::field<bool>(*w.inv, "haveArrow"));
    EXPECT_FALSE(testing_support::field<bool>(*w.inv, "armborstArrowOK"));
    // Picked up again, it is unloaded.
    GameObject* crossbow = w.copyOf("armborst");
    // The dropped copy is given the item's tag and put in front of the ray, so that it can be
    // picked up like the first one.
    crossbow->setTag("armborst");
    crossbow->transform().setPosition({0, 1, 2});
    // The dart's copy is moved aside so that the ray meets the crossbow and not the dart, which
    // would load it again.
    w.t.find("Loose_arrow(Clone)")->transform().setPosition({3, 1, 3});
    w.t.step();
    w.press();
    w.t.step();
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "havearmborst"));
    EXPECT_FALSE(testing_support::field<bool>(*w.inv, "haveArrow"));
    EXPECT_TRUE(w.held("ArmborstOladdad"));
    EXPECT_FALSE(w.held("Armborstladdad"));
}

// The two weapons differ when already loaded. The crossbow takes the new dart and lets the old one
// fall, while the shotgun refuses the shell and says so.
TEST(InteractionRay, DartsAndShellsLoadTheWeaponInHandOneAtATime) {
    struct Case {
        const char* name;
        const char* weapon;  // "" for none in hand
        bool loaded;
        const char* text;  // shown by the press ("" for none)
        bool stays;        // the loose one stays where it lies
    };
    const Case cases[] = {
        {"dart, no crossbow", "", false, "NeedCrossbowText", true},
        {"dart, unloaded crossbow", "armborst", false, "", false},
        {"dart, loaded crossbow", "armborst", true, "", false},
        {"shell, no shotgun", "", false, "NeedShotgunText", true},
        {"shell, empty shotgun", "shotgun", false, "", false},
        {"shell, loaded shotgun", "shotgun", true, "ShotgunLoadedText", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Items w;
        // True when the name begins with dart, so the wording of the case names decides which item
        // is laid out.
        bool dart = std::string(c.name).rfind("dart", 0) == 0;
        if (*c.weapon) {
            w.loose(c.weapon);
            w.t.step();
            w.press();
            w.t.step();
            // The loaded state is set directly, so the load clip has not been played yet and the
            // counts below concern only the press under test. The crossbow's state lies in the
            // inventory, the shotgun's in the ray.
            if (c.loaded && dart) {
                testing_support::setField(*w.inv, "haveArrow", true);
                testing_support::setField(*w.inv, "armborstArrowOK", true);
            }
            if (c.loaded && !dart) w.ray->oldShotgunLoaded = true;
        }
        w.loose(dart ? "arrow" : "ammo");
        w.t.step();
        w.press();
        w.t.step();
        // Holds for the refused cases as well: a refusal uses up the press, so its text is not
        // started again every frame.
        EXPECT_FALSE(w.ray->pickUp) << "the press is taken";
        if (*c.text) {
            EXPECT_TRUE(w.text(c.text));
        }
        EXPECT_EQ(w.t.find(std::string("Item_") + (dart ? "arrow" : "ammo")) != nullptr, c.stays);
        if (dart && *c.weapon) {
            EXPECT_TRUE(testing_support::field<bool>(*w.inv, "haveArrow"));
            // Swapping a dart does not play the load clip. Only loading an empty crossbow does.
            EXPECT_EQ(w.played("crossbowLoad"), c.loaded ? 0u : 1u);
            EXPECT_EQ(w.copyOf("arrow") != nullptr, c.loaded) << "a loaded crossbow swaps its dart for the new one";
        }
        if (!dart && *c.weapon) {
            EXPECT_TRUE(w.ray->oldShotgunLoaded);
            EXPECT_EQ(w.played("shotgunLoad"), c.loaded ? 0u : 1u);
        }
        // A shell has no flag of its own, so a shotgun counts as one whether loaded or not. With
        // no weapon in hand the refused item adds nothing and the count is 0.
        size_t inHand = !*c.weapon ? 0 : dart ? 2 : 1;  // the dart has its own flag beside the crossbow's
        EXPECT_EQ(w.have().size(), inHand);
    }
}

TEST(InteractionRay, ADroppedPepperSprayStopsTheSprayItLeftRunning) {
    // The spray's timed routine runs on its button, which the drop hides: a spray under way as
    // the can leaves the hand (dropped, or lost at a capture) would otherwise keep blinding and
    // hissing, and the next pick-up would find it still spraying.
    Items w;
    w.loose("pepperspray");
    w.t.step();
    w.press();
    w.t.step();
    ASSERT_TRUE(testing_support::field<bool>(*w.inv, "havepepperspray"));
    ASSERT_TRUE(w.shown("HUD/SprayButton"));
    auto* spray = w.t.path("HUD/SprayButton")->getComponent<game::PepperSprayButton>();
    engine::GameObject* effect = spray->spray.get();
    engine::GameObject* sound = spray->soundHolder.get();
    // Fatal, because both objects are used through plain pointers from here on.
    ASSERT_TRUE(effect && sound);
    // Puts the spray in the middle of its work by hand, with the flag, the effect and the sound
    // all on, without starting the timed routine. Whatever turns them off below must therefore be
    // the drop itself.
    spray->sprayTime = true;
    effect->setActive(true);
    sound->setActive(true);
    w.pressDrop();
    w.t.step();
    EXPECT_FALSE(testing_support::field<bool>(*w.inv, "havepepperspray"));
    EXPECT_FALSE(w.shown("HUD/SprayButton"));
    EXPECT_FALSE(spray->sprayTime);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(sound->activeSelf());
}
