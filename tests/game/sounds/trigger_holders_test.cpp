/*
 * Checks trigger zones by calling their enter and exit handlers directly with a player's collider
 * or a prop's. A shared fixture loads one scene with all the zones and makes the two bodies, and
 * each test gets a fresh copy, so flags and active states do not carry over. The tests read the
 * zones' public flags and the active state of the objects they switch.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/player/CrouchButtonHideZone.h"
#include "game/sounds/DropWhenNear.h"
#include "game/sounds/SplashZone.h"
#include "game/sounds/SplashZoneRearm.h"
#include "support/test_world.h"

// The zones act on the entering collider's tag; these tests hand them the collider the physics
// step would report.
namespace {
// "Arming" and "CrawlSpace" refer to other objects here by name, so renaming "Splash" or
// "CrouchButton" means changing those references too.
const char* kScene = R"({"objects": [
  {"name": "Splash", "components": [{"type": "plaskLjudTrigger"}]},
  {"name": "Arming", "components": [{"type": "activatePlaskTrigger", "plaskTrigger": "Splash"}]},
  {"name": "Hanging", "components": [{"type": "disableKinematic"}]},
  {"name": "CrouchButton"},
  {"name": "CrawlSpace", "components": [{"type": "hideCrouchButton", "crouchButton": "CrouchButton"}]}
]})";

// Both bodies belong to the world; the pointers are good only while it lives. They differ in tag,
// which is what the zones go by.
struct ZoneWorld : testing_support::TestWorld {
    engine::BoxCollider* player = nullptr;
    engine::BoxCollider* prop = nullptr;
    ZoneWorld() {
        auto errors = load(kScene);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        engine::GameObject* p = world->createObject("PlayerBody");
        p->setTag("Player");
        player = p->addComponent<engine::BoxCollider>();
        engine::GameObject* q = world->createObject("Prop");
        q->setTag("golv");
        prop = q->addComponent<engine::BoxCollider>();
        step();
    }
    template <class T>
    T* at(const char* name) {
        // The result of `find` is used unchecked, so the name must be one from the scene above.
        return find(name)->getComponent<T>();
    }
};
}  // namespace

TEST(SplashZone, SoundsOnceThenSwitchesOffUntilArmedAgain) {
    ZoneWorld w;
    auto* splash = w.at<game::SplashZone>("Splash");
    engine::GameObject* zone = w.find("Splash");

    splash->onTriggerEnter(*w.prop);  // not the player
    EXPECT_FALSE(splash->ljudSpelats);
    splash->onTriggerEnter(*w.player);
    EXPECT_TRUE(splash->ljudSpelats);
    w.stepSeconds(0.5f);
    splash->onTriggerEnter(*w.player);  // within the second: the guard holds
    EXPECT_TRUE(splash->ljudSpelats);
    // 1.05 s after the first touch. Had the second touch restarted the wait, the zone would stay
    // on until 1.5 s and the next check would fail.
    w.stepSeconds(0.55f);
    EXPECT_FALSE(zone->activeSelf());
    // The flag is cleared as well as the zone switched off; otherwise the guard would still
    // swallow the first touch after arming.
    EXPECT_FALSE(splash->ljudSpelats);

    w.at<game::SplashZoneRearm>("Arming")->onTriggerEnter(*w.player);
    EXPECT_TRUE(zone->activeSelf());
    splash->onTriggerEnter(*w.player);
    EXPECT_TRUE(splash->ljudSpelats);
}

TEST(HangingObject, DropsOnceOnly) {
    ZoneWorld w;
    auto* hanging = w.at<game::DropWhenNear>("Hanging");
    // A prop must leave the flag alone, or it would use up the single drop before the player came.
    hanging->onTriggerEnter(*w.prop);
    EXPECT_FALSE(hanging->done);
    hanging->onTriggerEnter(*w.player);
    EXPECT_TRUE(hanging->done);
}

TEST(CrouchButtonHideZone, HidesInsideAndShowsOnLeavingWhateverHidItBefore) {
    ZoneWorld w;
    auto* zone = w.at<game::CrouchButtonHideZone>("CrawlSpace");
    engine::GameObject* button = w.find("CrouchButton");
    zone->onTriggerEnter(*w.prop);
    EXPECT_TRUE(button->activeSelf());
    zone->onTriggerEnter(*w.player);
    EXPECT_FALSE(button->activeSelf());
    zone->onTriggerExit(*w.player);
    EXPECT_TRUE(button->activeSelf());
    // Hidden for another reason: leaving the zone shows it all the same.
    button->setActive(false);
    // An exit with no enter before it: the zone shows the button without checking whether it was
    // the one that hid it.
    zone->onTriggerExit(*w.player);
    EXPECT_TRUE(button->activeSelf());
}
