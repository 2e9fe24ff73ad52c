// Per-phase component lists: a component takes part in a per-frame phase only if its class
// overrides it, in scene order, and a phase walks its list as it stood when the phase began.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<std::string> gCalls;

class OnlyLate : public Component {
public:
    void lateUpdate(float) override { gCalls.push_back(gameObject().name() + ".late"); }
};
// Takes its per-frame call from an intermediate base.
class Ticker : public Component {
public:
    void update(float) override { gCalls.push_back(gameObject().name() + ".update"); }
};
class DerivedTicker : public Ticker {};
// Makes a new ticker and destroys another during its own call.
class Spawner : public Component {
public:
    Ref<GameObject> victim;
    void update(float) override {
        gCalls.push_back("spawner.update");
        world().createObject("New")->addComponent<Ticker>();
        if (auto* v = victim.get()) world().destroy(v);
    }
};

static_assert(phasesOf<Component>() == 0);
static_assert(phasesOf<OnlyLate>() == kLateUpdatePhase);
static_assert(phasesOf<DerivedTicker>() == kUpdatePhase);

struct PhaseFixture : ::testing::Test {
    TestWorld t{false};
    PhaseFixture() {
        gCalls.clear();
        t.registry.add<OnlyLate>();
        t.registry.add<DerivedTicker>();
        t.registry.add<Spawner>().field("victim", &Spawner::victim);
    }
};

}  // namespace

TEST_F(PhaseFixture, AComponentIsCalledOnlyInThePhasesItsClassOverrides) {
    EXPECT_EQ(t.registry.find("OnlyLate")->phases(), kLateUpdatePhase);
    EXPECT_EQ(t.registry.find("DerivedTicker")->phases(), kUpdatePhase);
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "L", "components": [{"type": "OnlyLate"}]},
                                        {"name": "D", "components": [{"type": "DerivedTicker"}]}]})")
                    .empty());
    // One added in code takes its phases from its own class; the transform takes part in none.
    t.world->createObject("C")->addComponent<Ticker>();
    EXPECT_EQ(t.find("C")->getComponent<Ticker>()->phases(), kUpdatePhase);
    EXPECT_EQ(t.find("C")->transform().phases(), 0);
    t.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"D.update", "C.update", "L.late"}));

    // The test switch reverses the order within each phase.
    t.world->setReverseOrder(true);
    gCalls.clear();
    t.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C.update", "D.update", "L.late"}));
}

TEST_F(PhaseFixture, APhaseWalksItsListAsItStoodWhenItBegan) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "S", "components": [{"type": "Spawner", "victim": "V"}]},
                                        {"name": "V", "components": [{"type": "DerivedTicker"}]}]})")
                    .empty());
    t.step();
    // The ticker made during the pass waits for its start; the one destroyed during the pass
    // still gets its call this frame (it goes at the end of the frame), then never again.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawner.update", "V.update"}));
    gCalls.clear();
    t.find("S")->getComponent<Spawner>()->setEnabled(false);
    t.step();
    EXPECT_EQ(gCalls, std::vector<std::string>{"New.update"});
}
