// The end of the day in the house: every door, drawer and cabinet door the day's reset knows is
// shut again, the locked ones are still locked, and every prop that fell is back at home with its
// plain name, a fresh copy that will fall and alert again.

#include <map>
#include <set>

#include "engine/anim/animation.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "game/day/EndOfDay.h"
#include "game/day/OpenablesReset.h"
#include "game/house/FallenPropReset.h"
#include "game/house/FallingProp.h"
#include "game/house/Openable.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {
using HouseEndOfDay = HexlaHouse;

void allOpenables(GameObject* o, std::vector<game::Openable*>& out) {
    for (auto* c : o->getComponents<game::Openable>()) out.push_back(c);
    for (auto* child : o->children()) allOpenables(child, out);
}
}  // namespace

TEST_F(HouseEndOfDay, EveryOpenableIsShutAndEveryFallenPropBackAtHome) {
    run(0.5f);
    std::vector<game::Openable*> openables;
    for (auto* root : w().roots()) allOpenables(root, openables);
    std::map<game::Openable*, std::string> startTag;
    for (auto* o : openables) startTag[o] = o->gameObject().tag();

    // Everything the day's reset closes is opened, the way the use ray opens it: by its clip.
    auto* days = w().find("GameController")->getComponent<game::OpenablesReset>();
    ASSERT_NE(days, nullptr);
    std::vector<game::Openable*> resettable;
    for (const auto& e : game::OpenablesReset::kEntries) {
        GameObject* o = (days->*e.object).get();
        ASSERT_NE(o, nullptr) << e.field << " is not wired";
        auto* openable = o->getComponent<game::Openable>();
        ASSERT_NE(openable, nullptr) << e.field;
        resettable.push_back(openable);
        // Its close clip is the one the reset plays.
        EXPECT_STREQ(openable->closeClip(), e.clip) << e.field;
        if (o->compareTag(openable->closedTag())) o->getComponent<engine::Animation>()->play(openable->openClip());
    }
    // Every prop of the reset is knocked over.
    for (const auto& p : game::FallenPropReset::kProps) {
        GameObject* prop = w().find(p.name);
        ASSERT_NE(prop, nullptr) << p.name;
        ASSERT_TRUE(knock(prop)) << p.name;
    }
    run(8);
    size_t open = 0;
    for (auto* o : resettable) open += o->DoorOpen;
    std::set<std::string> notClosedAtStart;
    for (auto* o : resettable)
        if (startTag[o] != o->closedTag()) notClosedAtStart.insert(o->gameObject().path());
    EXPECT_EQ(open + notClosedAtStart.size(), resettable.size()) << "every unlocked one stands open";
    for (const auto& p : game::FallenPropReset::kProps)
        EXPECT_NE(w().find(std::string(p.name) + "(Clone)"), nullptr) << p.name << " has not fallen and settled";

    // The day ends.
    auto* end = w().find("GameController")->getComponent<game::EndOfDay>();
    end->startRoutine(end->EndDay());
    run(7.5f + 27 * 0.5f + 1.5f);

    for (auto* o : openables) {
        SCOPED_TRACE(o->gameObject().path());
        EXPECT_FALSE(o->DoorOpen);
        EXPECT_EQ(o->gameObject().tag(), startTag[o]);
        if (o->Innerdoor.get()) {
            // A locked door carves its way out of the paths; the steel door and the remote's small
            // door are held by their own locked tags.
            bool held = (o->gameObject().compareTag("innerdoorLocked") &&
                         o->gameObject().path() != "House/Attic/DoorSpiderRoom/Door") ||
                        o->gameObject().compareTag("steeldoorLocked") || o->gameObject().compareTag("smalldoorLocked");
            EXPECT_EQ(o->Innerdoor.get()->carving, held);
        }
    }
    auto* reset = w().find("GameController")->getComponent<game::FallenPropReset>();
    for (const auto& p : game::FallenPropReset::kProps) {
        SCOPED_TRACE(p.name);
        GameObject* prop = w().find(p.name);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(w().find(std::string(p.name) + "(Clone)"), nullptr);
        engine::Transform* home = (reset->*p.home).get();
        ASSERT_NE(home, nullptr);
        EXPECT_LT(engine::distance(prop->transform().position(), home->position()), 0.05f);
        auto* fall = prop->getComponentInChildren<game::FallingProp>();
        ASSERT_NE(fall, nullptr);
        EXPECT_FALSE(fall->touchGround) << "a fresh copy, which alerts again when it falls";
    }
}

TEST_F(HouseEndOfDay, HerCleaningAfterASearchPutsAFallenPropBack) {
    // A candlestick knocked off the hall cabinet brings her to the noise; 15 s after she comes to
    // it her clean-up puts the candlestick back on the cabinet, a fresh copy.
    run(0.1f);
    putPlayer(Vec3(11, 0, 17), 0);  // out of the way, in the yard
    putHexla(Vec3(7.5f, 0, 3.0f), 0);
    wake();
    GameObject* candle = w().find("LjusstakeHall");
    ASSERT_NE(candle, nullptr);
    Vec3 home = candle->transform().position();
    engine::Ref<GameObject> fallen = candle;
    ASSERT_TRUE(knock(candle, Vec3(-1, 0, 0)));
    ASSERT_GE(runUntil([&] { return testing_support::field<bool>(*ai, "HexlaSearching"); }, 10), 0)
        << "she comes to the noise";
    double searching = w().time().time;
    ASSERT_GE(runUntil([&] { return w().find("LjusstakeHall(Clone)") != nullptr; }, 6), 0) << "it settles";
    ASSERT_GE(runUntil([&] { return !fallen; }, 17), 0) << "her clean-up replaces it";
    EXPECT_NEAR(w().time().time - searching, 15.0, 0.2);
    run(0.6f);
    GameObject* fresh = w().find("LjusstakeHall");
    ASSERT_NE(fresh, nullptr);
    EXPECT_LT(engine::distance(fresh->transform().position(), home), 0.05f);
    EXPECT_EQ(w().find("LjusstakeHall(Clone)"), nullptr);
    // The fresh copy falls and alerts her again.
    run(1);
    testing_support::setField(*ai, "hexlaHearObject", false);
    ASSERT_TRUE(knock(fresh, Vec3(-1, 0, 0)));
    EXPECT_GE(runUntil([&] { return testing_support::field<bool>(*ai, "hexlaHearObject"); }, 3), 0);
}
