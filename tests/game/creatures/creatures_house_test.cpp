// The spider's death, the teddy's cradle and the noises of the crow and the rats in the house as
// shipped, with Hexla's record read through the registry: what they do to her depends on how she lies.

#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/common/day_verbs.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/RatBite.h"
#include "game/creatures/TeddyCradle.h"
#include "tests/game/hexla/hexla_house_fixture.h"

using engine::Vec3;
using hexla_house::HexlaHouse;
using testing_support::field;
using testing_support::setField;

namespace {

// Shot dead, the spider angers her, unless her knocked-out body is already on its way.
TEST_F(HexlaHouse, TheSpidersDeathAngersHexlaUnlessSheLiesKnockedOut) {
    for (bool lyingOut : {false, true}) {
        SCOPED_TRACE(lyingOut ? "knocked out" : "on her feet");
        setField(*ai, "ragdollSpawn", lyingOut);
        setField(*ai, "playerHaveTeddy", false);
        setField(*ai, "spiderIsDead", false);
        auto* spider = w().find("Spider")->getComponent<game::AtticSpider>();
        ASSERT_NE(spider, nullptr);
        spider->spiderDead = false;
        spider->spiderIsDead();
        EXPECT_TRUE(spider->spiderDead);
        EXPECT_EQ(field<bool>(*ai, "playerHaveTeddy"), !lyingOut);
        EXPECT_EQ(field<bool>(*ai, "spiderIsDead"), !lyingOut);
    }
}

// The teddy laid in the cradle sends her back to her start (an arrow holds her where she fell)
// and keeps the teddy from going home in the mornings; while she holds the player caught, the
// cradle takes nothing.
TEST_F(HexlaHouse, TheTeddyInItsCradleSendsHexlaBackUnlessAnArrowHoldsHerOrSheHoldsThePlayer) {
    struct Case {
        const char* what;
        bool hitByArrow, caught;
        bool taken, sentBack;
    };
    for (const Case& c : {Case{"free", false, false, true, true}, Case{"struck by an arrow", true, false, true, false},
                          Case{"holding the player", false, true, false, false}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* teddy = w().find("Teddy");
        ASSERT_NE(teddy, nullptr);
        teddy->setTag("teddy");
        auto* cradle = w().findPath("Cradle/Inside")->getComponent<game::TeddyCradle>();
        cradle->fadeDown = false;
        auto* day = w().find("GameController")->getComponent<game::DayRecord>();
        setField(*day, "oriskaAppeard", false);
        setField(*ai, "hitByArrow", c.hitByArrow);
        setField(*ai, "playerGetCaught", c.caught);
        const Vec3 away{3.0f, 0.0f, 9.0f};
        hexla->transform().setPosition(away);
        cradle->onTriggerEnter(*teddy->getComponent<engine::Collider>());
        EXPECT_EQ(cradle->fadeDown, c.taken);
        EXPECT_EQ(teddy->compareTag("teddy"), !c.taken) << "the teddy laid down can no longer be picked up";
        EXPECT_EQ(field<bool>(*day, "oriskaAppeard"), c.taken);
        const Vec3 at = hexla->transform().position();
        const Vec3 start = w().find("HexlaStartPos")->transform().position();
        EXPECT_EQ(at == start, c.sentBack);
        EXPECT_EQ(at == away, !c.sentBack);
    }
}

// The crow's cry at a thief and a rat's bite each leave a noise that calls her: it drops to the
// floor where it was made, she hears it there, and it is gone a few seconds later.
TEST_F(HexlaHouse, TheCrowsCryAndARatsBiteLeaveANoiseThatHexlaHears) {
    struct Case {
        const char* what;
        const char* noise;
        const char* point;
        void (*make)(HexlaHouse&);
    };
    const Case cases[] = {
        {"the crow's cry", "CrowCry(Clone)", "CryPoint",
         [](HexlaHouse& h) { h.w().find("Crow")->getComponent<game::CagedCrow>()->playerSteal = true; }},
        {"a rat's bite", "RatNoise(Clone)", "Rat1",
         [](HexlaHouse& h) {
             auto* bite = h.w().findPath("Rat1/BiteZone")->getComponent<game::RatBite>();
             bite->onTriggerEnter(*h.player()->getComponent<engine::CharacterController>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 at = w().find(c.point)->transform().position();
        auto markerNear = [&] {
            engine::GameObject* m = w().find("TempNavObjects(Clone)");
            if (!m) return false;
            Vec3 d = m->transform().position() - at;
            return std::hypot(d.x, d.z) < 0.5f;
        };
        ASSERT_FALSE(markerNear());
        setField(*ai, "hexlaHearObject", false);
        c.make(*this);
        EXPECT_GE(runUntil(markerNear, 4.0f), 0) << "she hears it where it was made";
        EXPECT_TRUE(field<bool>(*ai, "hexlaHearObject")) << "her noise alert is raised";
        EXPECT_NE(w().find(c.noise), nullptr);
        run(6.0f);
        EXPECT_EQ(w().find(c.noise), nullptr) << "the noise is gone";
    }
}

}  // namespace
