// The lifecycle, the frame order, routines, delayed calls, destroy, search and scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes every call it gets into a shared journal, so that tests can read the order.
std::vector<std::string>* gJournal = nullptr;
// Without a live fixture gJournal is null and the note is dropped, so a Probe may call this at any
// time.
void note(const std::string& s) {
    if (gJournal) gJournal->push_back(s);
}

// Each callback leaves label plus a fixed suffix in the journal, so with label "a" an update reads
// "a.update". Tests give each Probe its own label to tell the entries apart.
class Probe : public Component {
public:
    std::string label = "p";
    // Filled by name from the scene text, as in "activateOnStart": "B". Left empty, start() does
    // nothing beyond its note.
    Ref<GameObject> activateOnStart;
    // These counts survive journal.clear(), so a test can compare totals across a cleared journal.
    int starts = 0, updates = 0, fixed = 0;
    void awake() override { note(label + ".awake"); }
    void onEnable() override { note(label + ".enable"); }
    void onDisable() override { note(label + ".disable"); }
    // The two notes bracket setActive: whatever the activation runs synchronously lands between
    // ".start" and ".activated", and whatever it defers lands after both.
    void start() override {
        ++starts;
        note(label + ".start");
        if (auto* o = activateOnStart.get()) {
            o->setActive(true);
            note(label + ".activated");
        }
    }
    void fixedUpdate(float) override {
        ++fixed;
        note(label + ".fixed");
    }
    void update(float) override {
        ++updates;
        note(label + ".update");
    }
    void onDestroy() override { note(label + ".destroy"); }
    void ping() { note(label + ".ping"); }

    // With s = 0.5, r0 is noted at once, r1 after about 0.5 s and r2 after about 1 s. The label is
    // read through this at each resume, so the Probe must outlive the routine.
    Routine waits(float s) {
        note(label + ".r0");
        co_await wait(s);
        note(label + ".r1");
        co_await wait(s);
        note(label + ".r2");
    }
    // Counts before it yields, so starting it already gives 1. It has no end of its own, and n
    // must stay valid for as long as the routine can resume.
    Routine countFrames(int* n) {
        for (;;) {
            ++*n;
            co_await nextFrame();
        }
    }
};

// Each test gets a fresh fixture, and so its own world and journal.
struct CoreFixture : ::testing::Test {
    TestWorld t{false};
    std::vector<std::string> journal;
    CoreFixture() {
        gJournal = &journal;
        // Registration must come before any t.load that names the type. The strings are the keys
        // used in the scene text, and "ping" is the name that invoke and sendMessage look up.
        t.registry.add<Probe>("Probe")
            .field("label", &Probe::label)
            .field("activateOnStart", &Probe::activateOnStart)
            .method("ping", &Probe::ping);
    }
    // This body runs before the members are destroyed, and journal goes before t. Clearing the
    // pointer first keeps any callback made while the world is torn down from writing into a dead
    // vector.
    ~CoreFixture() override { gJournal = nullptr; }
    // Looks up by path because that also reaches inactive objects, which a search by name does
    // not. Gives null when the object or its Probe is absent.
    Probe* probe(const std::string& name) {
        GameObject* o = t.path(name);
        return o ? o->getComponent<Probe>() : nullptr;
    }
    bool has(const std::string& s) const { return std::find(journal.begin(), journal.end(), s) != journal.end(); }
    // Gives the index of the first match, or journal.size() when there is none. A missing entry
    // thus counts as later than every real one, so check has() as well where the later entry of a
    // comparison might be absent.
    size_t at(const std::string& s) const { return std::find(journal.begin(), journal.end(), s) - journal.begin(); }
};

}  // namespace

// The order expected within the one step is a.start, b.awake, b.enable, a.activated, b.start.
TEST_F(CoreFixture, InactiveAtLoadStartsOnlyWhenActivatedAndNeverInsideTheCall) {
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a", "activateOnStart": "B"}]},
        {"name": "B", "active": false, "components": [{"type": "Probe", "label": "b"}]}]})")
                    .empty());
    // Created at load for active objects, before any start.
    EXPECT_TRUE(has("a.awake"));
    // For an object inactive at load even awake is held back until its first activation.
    EXPECT_FALSE(has("b.awake"));
    EXPECT_FALSE(has("a.start"));
    t.step();
    // b wakes when a activates it, and starts after that call has returned.
    EXPECT_LT(at("a.start"), at("b.awake"));
    // Enabling happens inside setActive, before that call returns to a's start().
    EXPECT_LT(at("b.enable"), at("a.activated"));
    EXPECT_GT(at("b.start"), at("a.activated"));
    EXPECT_EQ(probe("B")->starts, 1);
    // Going off and on again enables b a second time, but must not queue another start.
    t.path("B")->setActive(false);
    t.path("B")->setActive(true);
    t.step();
    EXPECT_EQ(probe("B")->starts, 1);  // once per component
}

TEST_F(CoreFixture, FixedStepsThenUpdatesThenRoutines) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})").empty());
    Probe* p = probe("A");
    t.step(2, 0.02f);  // the first frame starts; the second runs a whole fixed step
    // The wait of 0.01 s is shorter than the 0.02 s frame, so the routine falls due in the very
    // next one.
    p->startRoutine(p->waits(0.01f));
    // Drops the entries of earlier frames; at() finds the first match and would otherwise compare
    // those.
    journal.clear();
    t.step(1, 0.02f);
    ASSERT_TRUE(has("a.fixed") && has("a.update") && has("a.r1"));
    EXPECT_LT(at("a.fixed"), at("a.update"));
    EXPECT_LT(at("a.update"), at("a.r1"));
}

TEST_F(CoreFixture, TimeScaleZeroRunsUpdatesWithZeroTimeAndFreezesRoutines) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})").empty());
    Probe* p = probe("A");
    t.step();
    int frames = 0;
    p->startRoutine(p->countFrames(&frames));
    // startRoutine runs the body up to its first co_await, so the count is 1 before any further
    // frame.
    EXPECT_EQ(frames, 1);
    t.world->setTimeScale(0);
    int fixedBefore = p->fixed, updatesBefore = p->updates;
    double timeBefore = t.world->time().time;
    t.step(30);
    // Thirty frames pass, yet no fixed step runs because no scaled time builds up.
    EXPECT_EQ(p->fixed, fixedBefore);
    EXPECT_EQ(p->updates, updatesBefore + 30);
    EXPECT_EQ(t.world->time().deltaTime, 0.0f);
    EXPECT_EQ(t.world->time().time, timeBefore);
    // Even a routine that waits only for the next frame stays suspended while time stands still,
    // though update is still called.
    EXPECT_EQ(frames, 1);
    t.world->setTimeScale(1);
    t.step();
    EXPECT_EQ(frames, 2);
}

TEST_F(CoreFixture, RoutinesRunAtOnceResumeInStartOrderAndDieWithTheHostObject) {
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})")
                    .empty());
    Probe* a = probe("A");
    Probe* b = probe("B");
    t.step();
    // b's routine is started first, and both fall due in the same frame.
    b->startRoutine(b->waits(0.5f));
    // a comes first in the scene but second here, so b.r1 before a.r1 can only come from the order
    // of starting.
    a->startRoutine(a->waits(0.5f));
    EXPECT_TRUE(has("a.r0") && has("b.r0"));  // up to the first wait at once
    t.stepSeconds(0.45f);
    EXPECT_FALSE(has("a.r1"));
    // 0.55 s have now passed in all, just beyond the 0.5 s wait.
    t.stepSeconds(0.1f);
    ASSERT_TRUE(has("a.r1") && has("b.r1"));
    EXPECT_LT(at("b.r1"), at("a.r1"));
    // Disabling the host component does not stop it; deactivating the host object does, for good.
    a->setEnabled(false);
    t.path("B")->setActive(false);
    t.path("B")->setActive(true);
    // The second wait falls due about 1 s after the start, and this brings the total to 1.15 s.
    // b.r2 is therefore missing because its routine was ended, not for want of time.
    t.stepSeconds(0.6f);
    EXPECT_TRUE(has("a.r2"));
    EXPECT_FALSE(has("b.r2"));
}

TEST_F(CoreFixture, SeveralRunsOfOneRoutineOverlap) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})").empty());
    Probe* a = probe("A");
    t.step();
    a->startRoutine(a->waits(0.2f));
    t.stepSeconds(0.1f);
    // The first run is still in its first wait here. Each call to waits() makes a separate
    // routine, so the second neither replaces nor restarts it.
    a->startRoutine(a->waits(0.2f));
    EXPECT_EQ(t.world->routineCount(), 2u);
    t.stepSeconds(0.6f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.r2"), 2);
    // Finished routines leave the count by themselves.
    EXPECT_EQ(t.world->routineCount(), 0u);
}

TEST_F(CoreFixture, DelayedCallsSurviveDeactivationAndEndWithTheComponent) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]},
                                        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})")
                    .empty());
    t.step();
    probe("A")->invoke("ping", 0.3f);
    probe("B")->invokeRepeating("ping", 0.1f, 0.1f);
    // The ping is still 0.3 s away, so it has to fire while its object is inactive.
    t.path("A")->setActive(false);
    t.stepSeconds(0.5f);
    EXPECT_TRUE(has("a.ping"));
    int pings = static_cast<int>(std::count(journal.begin(), journal.end(), "b.ping"));
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. Asking for four leaves room for the last
    // one, which sits on the boundary.
    EXPECT_GE(pings, 4);
    t.world->destroy(t.path("B"));
    // This frame carries out the deferred destroy. The following 0.5 s would hold about five more
    // pings if the repeat outlived its component.
    t.step();
    t.stepSeconds(0.5f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.ping"), pings);
}

TEST_F(CoreFixture, DestroyWaitsForTheEndOfTheFrame) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}],
                                         "children": [{"name": "Child"}]}]})")
                    .empty());
    t.step();
    GameObject* a = t.find("A");
    // The handles are taken while everything is alive. The raw pointer a must not be dereferenced
    // after the flush, so the later checks go through these.
    Ref<GameObject> handle(a);
    Ref<Probe> probeHandle(a->getComponent<Probe>());
    Ref<GameObject> child(t.path("A/Child"));
    t.world->destroy(a);
    t.world->destroy(a);        // a second request is harmless
    EXPECT_EQ(t.find("A"), a);  // still found in this frame
    EXPECT_TRUE(handle);
    // Does the pending destroys without running a frame.
    t.world->flushDestroysNow();
    EXPECT_EQ(t.find("A"), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probeHandle);
    // The child was never named in a destroy call; it goes with its parent.
    EXPECT_FALSE(child);
    EXPECT_TRUE(has("a.disable") && has("a.destroy"));
    // A call through an empty handle is skipped.
    if (auto* p = probeHandle.get()) p->ping();
}

TEST_F(CoreFixture, DestroyAfterADelayInScaledTime) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A"}]})").empty());
    t.world->destroy(t.find("A"), 0.5f);
    // The two steps bracket the 0.5 s delay: still there at 0.45 s, gone by 0.55 s.
    t.stepSeconds(0.45f);
    EXPECT_NE(t.find("A"), nullptr);
    t.stepSeconds(0.1f);
    EXPECT_EQ(t.find("A"), nullptr);
}

TEST_F(CoreFixture, SearchFindsActiveObjectsOldestFirst) {
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "Twin", "tag": "x", "components": [{"type": "Probe", "label": "first"}]},
        {"name": "Twin", "tag": "x", "components": [{"type": "Probe", "label": "second"}]},
        {"name": "Hidden", "active": false}]})")
                    .empty());
    // Both twins share name and tag, so they are told apart by their place among the roots, which
    // follows the scene text.
    GameObject* first = t.world->roots()[0];
    GameObject* second = t.world->roots()[1];
    EXPECT_EQ(t.find("Twin"), first);
    EXPECT_EQ(t.world->findWithTag("x"), first);
    EXPECT_EQ(t.find("Hidden"), nullptr);  // inactive objects are not found by name
    first->setActive(false);
    EXPECT_EQ(t.find("Twin"), second);
    first->setActive(true);
    EXPECT_EQ(t.find("Twin"), first);  // oldest again
    first->setName("Renamed");         // a rename is seen by the next search
    EXPECT_EQ(t.find("Twin"), second);
    EXPECT_EQ(t.find("Renamed"), first);
    second->setTag("y");
    // Only the renamed first object still carries "x": changing a name leaves the tag alone, and
    // setTag is seen by the next search.
    EXPECT_EQ(t.world->findAllWithTag("x").size(), 1u);
}

TEST_F(CoreFixture, TemplateCopiesPointIntoTheCopy) {
    ASSERT_TRUE(t.load(R"({
        "templates": [{"name": "Pair", "components": [{"type": "Probe", "label": "root", "activateOnStart": "Inner"}],
                       "children": [{"name": "Inner", "active": false}]}],
        "objects": [{"name": "Holder", "components": [{"type": "Probe", "label": "holder", "activateOnStart": "@Pair"}]}]})")
                    .empty());
    GameObject* tmpl = t.world->findTemplate("Pair");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->activeInHierarchy());
    // A template is reached through findTemplate and stays out of the search by name.
    EXPECT_EQ(t.find("Pair"), nullptr);
    GameObject* copy = t.world->instantiate(*tmpl, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    EXPECT_EQ(copy->name(), "Pair(Clone)");
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    EXPECT_TRUE(has("root.awake"));  // created at once
    Probe* p = copy->getComponent<Probe>();
    ASSERT_NE(p->activateOnStart.get(), nullptr);
    EXPECT_EQ(p->activateOnStart.get()->parent(), copy);  // not the template's own child
    // awake has run inside instantiate, but start waits for the next frame as it does for loaded
    // objects.
    EXPECT_EQ(p->starts, 0);
    t.step();
    EXPECT_EQ(p->starts, 1);
    EXPECT_TRUE(t.path("Pair(Clone)/Inner")->activeInHierarchy());
    // The copy's start activated its own Inner. Had the reference still pointed at the template,
    // this child would be active instead.
    EXPECT_FALSE(tmpl->children()[0]->activeSelf());
}

TEST_F(CoreFixture, SceneLoadIsDeferredKeepsKeptObjectsAndTheLastRequestWins) {
    std::vector<std::string> loaded;
    // Captures loaded by reference, so the loader must not be called once this test body has
    // returned.
    t.world->setSceneLoader([&](World& w, const std::string& name) {
        loaded.push_back(name);
        w.createObject("From" + name);
        return true;
    });
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Kept", "keep": true}, {"name": "Gone"}]})").empty());
    t.world->loadScene("First");
    // Replaces the pending request rather than queueing behind it, so the loader never sees
    // "First".
    t.world->loadScene("Second");
    EXPECT_NE(t.find("Gone"), nullptr);  // nothing happens before the end of the frame
    EXPECT_TRUE(loaded.empty());
    t.step();
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
    EXPECT_EQ(t.find("Gone"), nullptr);
    EXPECT_NE(t.find("Kept"), nullptr);
    EXPECT_NE(t.find("FromSecond"), nullptr);
    EXPECT_EQ(t.world->sceneName(), "Second");
}

TEST_F(CoreFixture, AKeptObjectsDestroyRequestedBeforeALoadIsCarriedOut) {
    // Each load makes a second instance of a kept object, which asks for its own destroy (a
    // single-instance rule); loads one after another, with no frame between them, must not leave
    // those instances behind.
    t.world->setSceneLoader([](World& w, const std::string&) {
        // Must be looked up before createObject, or the new object would find itself and even the
        // first load would count as a repeat.
        bool had = w.find("Keeper") != nullptr;
        GameObject* o = w.createObject("Keeper");
        w.dontDestroyOnLoad(o);
        // Only a request at this point. The object is already marked as kept, so the next load
        // does not clear it away as part of the old scene.
        if (had) w.destroy(o);
        return true;
    });
    // The first load makes the lasting Keeper; the second and third each add one and ask for its
    // destroy at once.
    for (int i = 0; i < 3; ++i) t.world->loadSceneNow("Scene");
    t.step();
    size_t keepers = 0;
    // Counts over the roots because a search by name would return a single object however many
    // were left. Each comparison adds 0 or 1.
    for (GameObject* r : t.world->roots()) keepers += r->name() == "Keeper";
    EXPECT_EQ(keepers, 1u);
}

TEST_F(CoreFixture, ReversedOrderSwitchReversesEachPhase) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]},
                                        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})")
                    .empty());
    // Gets the starts out of the way, so the frames compared hold ordinary updates.
    t.step();
    journal.clear();
    t.step();
    EXPECT_LT(at("a.update"), at("b.update"));
    t.world->setReverseOrder(true);
    journal.clear();
    t.step();
    EXPECT_GT(at("a.update"), at("b.update"));
}

TEST_F(CoreFixture, MessagesAndCallsByName) {
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"},
                                                                     {"type": "Probe", "label": "a2"}]}]})")
                    .empty());
    // One message reaches both Probes on the object, and no frame has to run first. The result is
    // false when nothing on the object has a method of that name.
    EXPECT_TRUE(t.find("A")->sendMessage("ping"));
    EXPECT_TRUE(has("a.ping") && has("a2.ping"));
    EXPECT_FALSE(t.find("A")->sendMessage("nothing"));
}

TEST(Scenes, TheCurrentScenesPlaceInTheApplicationsList) {
    TestWorld t(false);
    // Builds nothing and reports success, since only the scene's name matters here.
    t.world->setSceneLoader([](World&, const std::string&) { return true; });
    EXPECT_EQ(t.world->sceneIndex(), -1) << "no scene yet";
    t.world->setSceneList({"Splash", "Menu", "Scene"});
    struct Case {
        const char* scene;
        int index;
    };
    // The scenes are visited out of list order, so the index cannot be a mere count of loads.
    // "Elsewhere" loads although it is not listed, and gives -1.
    for (Case c : {Case{"Splash", 0}, Case{"Scene", 2}, Case{"Menu", 1}, Case{"Elsewhere", -1}}) {
        t.world->loadSceneNow(c.scene);
        EXPECT_EQ(t.world->sceneIndex(), c.index) << c.scene;
    }
}
