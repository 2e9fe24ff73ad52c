// The guillotine, the bell and the falling picture: each a noise that Hexla hears, with the
// marker swapped as its noise does it.

#include <gtest/gtest.h>

#include "game/hexla/EnemyAIHexla.h"
#include "game/house/BellRinger.h"
#include "game/house/BellZone.h"
#include "game/house/FallingPicture.h"
#include "game/house/GuillotineTrigger.h"
#include "tests/game/props_fixture.h"
#include "tests/support/fields.h"

using namespace props;

namespace {

// Her component is disabled: these tests only read and write the fields of her brain, and none of
// them needs her to walk.
json hexla() {
    return {{"name", "HexlaParent"}, {"tag", "hexla"}, {"components", {comp("EnemyAIHexla", {{"enabled", false}})}}};
}
// Handed to the scene as its template. The name has to match the "@TempNavObjects" that the props
// are given as their spawnObject.
json markerTemplate() { return json::array({{{"name", "TempNavObjects"}, {"tag", "noiseobject"}}}); }

// The blade and the hand are both plain boxes, told apart by tag alone. The whole melon starts
// visible, the cut one and the key hidden, so a cut shows as all three changing over. The trigger
// stands at (3, 1, 2), away from the origin, so that the marker's place can be recognised.
struct Guillotine : Pieces {
    game::GuillotineTrigger* trigger;
    game::EnemyAIHexla* ai;
    Guillotine()
        : Pieces(json::array({hexla(),
                              boxAt("Blade", Vec3(0), "giljotinklinga"),
                              boxAt("Hand", Vec3(0), "Player"),
                              {{"name", "Lever"}, {"tag", "giljotinspak"}},
                              {{"name", "Melon"}},
                              {{"name", "CutMelon"}, {"active", false}},
                              {{"name", "Key"}, {"active", false}},
                              boxAt("GiljotinTrigger", Vec3(3, 1, 2), "Untagged", true,
                                    {comp("AudioSource"), comp("giljotinTrigger", {{"melon", "Melon"},
                                                                                   {"deladMelon", "CutMelon"},
                                                                                   {"Hexla", "HexlaParent"},
                                                                                   {"spawnObject", "@TempNavObjects"},
                                                                                   {"ObjectLjud", "cut"},
                                                                                   {"spak", "Lever"},
                                                                                   {"keyShow", "Key"}})})}),
                 {}, {"cut"}, markerTemplate()) {
        trigger = get<game::GuillotineTrigger>("GiljotinTrigger");
        ai = get<game::EnemyAIHexla>("HexlaParent");
    }
    // Hands the blade's contact straight to the trigger and takes no step, so the checks right
    // after it see what the contact did at once.
    void drop() { trigger->onTriggerEnter(collider("Blade")); }
    size_t cuts() { return started("cut"); }
    std::string lever() { return find("Lever")->tag(); }
};

}  // namespace

// Two drops in one scene: the first with a melon and no marker, the second with no melon and the
// first drop's marker standing. The sounds and the lever's wait differ between them, so the order
// matters.
TEST(Guillotine, TheBladeCutsALaidMelonFreesTheKeyAndCallsHerEveryDrop) {
    Guillotine g;
    g.trigger->meloninPlace = true;
    // A search under way, with values away from zero and false, so that the blade's reset of them
    // can be seen.
    testing_support::setField(*g.ai, "timerSearch", 7);
    testing_support::setField(*g.ai, "startTimerSearch", true);
    testing_support::setField(*g.ai, "HexlaSearching", true);
    g.trigger->onTriggerEnter(g.collider("Hand"));  // only the blade cuts
    EXPECT_TRUE(g.active("Melon"));
    EXPECT_FALSE(testing_support::field<bool>(*g.ai, "hexlaHearObject"));

    g.drop();
    EXPECT_FALSE(g.active("Melon"));
    EXPECT_TRUE(g.active("CutMelon"));
    EXPECT_TRUE(g.active("Key"));
    EXPECT_FALSE(g.trigger->meloninPlace);
    EXPECT_TRUE(testing_support::field<bool>(*g.ai, "hexlaHearObject"));
    EXPECT_FALSE(testing_support::field<bool>(*g.ai, "startTimerSearch") ||
                 testing_support::field<bool>(*g.ai, "HexlaSearching"));
    EXPECT_EQ(testing_support::field<float>(*g.ai, "timerSearch"), 0);
    // The lever loses its tag while the blade is down and gets it back later, so its tag is how
    // the tests tell whether it is ready.
    EXPECT_EQ(g.lever(), "Untagged");
    EXPECT_EQ(g.cuts(), 2u) << "the cut, and again since no marker stood anywhere";
    ASSERT_EQ(g.markers("TempNavObjects(Clone)"), 1);
    EXPECT_EQ(g.find("TempNavObjects(Clone)")->transform().position(), Vec3(3, 1, 2));
    // Looks at 1.55 s and at 1.65 s, on either side of the lever's 1.6 s.
    g.seconds(1.55f);
    EXPECT_EQ(g.lever(), "Untagged");
    g.seconds(0.1f);
    EXPECT_EQ(g.lever(), "giljotinspak") << "the lever is back 1.6 s after the blade, no marker to wait for";

    // Again, with no melon: nothing is cut, but she hears it; the marker she heard is replaced.
    testing_support::setField(*g.ai, "hexlaHearObject", false);
    // Her flag was cleared just before, so it can be true again only through this drop.
    g.drop();
    EXPECT_TRUE(testing_support::field<bool>(*g.ai, "hexlaHearObject"));
    // The total is still the first drop's two: neither reason for a sound, a laid melon or the
    // lack of a newest marker, holds this time.
    EXPECT_EQ(g.cuts(), 2u) << "no cut, and a marker stood";
    EXPECT_EQ(g.markers("TempNavObjects(Clone)Old"), 1);
    EXPECT_EQ(g.markers("TempNavObjects(Clone)"), 1);
    g.seconds(0.52f);
    EXPECT_EQ(g.markers("TempNavObjects(Clone)Old"), 0) << "the old one goes half a second later";
    // The old marker's half second comes before the lever's own 1.6 s, so the lever is due at 2.1
    // s. These looks fall at about 2.07 s and 2.17 s.
    g.seconds(1.55f);
    EXPECT_EQ(g.lever(), "Untagged");
    g.seconds(0.1f);
    EXPECT_EQ(g.lever(), "giljotinspak") << "2.1 s after the blade when the swap waited";
}

TEST(Guillotine, OnlyAnOldMarkerLingering) {
    Guillotine g;
    // Made directly from the template and renamed by hand, which gives an old marker without any
    // newest one having stood.
    GameObject* old = g.w().instantiate(*g.w().findTemplate("TempNavObjects"), Vec3(9), engine::Quat(1, 0, 0, 0));
    old->setName("TempNavObjects(Clone)Old");
    g.drop();
    g.step();
    EXPECT_EQ(g.markers("TempNavObjects(Clone)Old"), 0) << "gone at once";
    EXPECT_EQ(g.markers("TempNavObjects(Clone)"), 1);
    // An old marker does not count as one standing: the sound for having no newest marker plays,
    // and since no melon was laid it is the only one.
    EXPECT_EQ(g.cuts(), 1u) << "the cut sounds, with nothing under the blade";
}

TEST(Bell, EachEntryRingsItsTwoSoundsCallsHerAndKeepsTheOldMarker) {
    Pieces p(
        json::array(
            {hexla(),
             boxAt("Player", Vec3(0), "Player"),
             boxAt("Hexla", Vec3(0), "hexla"),
             {{"name", "Bell"},
              {"components",
               {comp("AudioSource"), comp("Animation", {{"clips", {"Klocka"}}}),
                comp("klockaRinger", {{"klockljud", "bell"}, {"SquidSound", "squid"}})}}},
             boxAt("BellZone", Vec3(5, 0, 5), "Untagged", true,
                   {comp("klockaTrigger",
                         {{"Hexla", "HexlaParent"}, {"spawnObject", "@TempNavObjects"}, {"ljudHolder", "Bell"}})})}),
        {{"Klocka", 2}}, {"bell", "squid"}, markerTemplate());
    auto* zone = p.get<game::BellZone>("BellZone");
    auto* ai = p.get<game::EnemyAIHexla>("HexlaParent");
    auto* source = p.get<engine::AudioSource>("Bell");
    // The bell's source plays both clips, so they are counted by clip name. Entries without a clip
    // are skipped before the name is read.
    auto oneShots = [&](const char* clip) {
        size_t n = 0;
        for (auto& v : source->oneShots())
            if (v.clip && v.clip->name == clip) ++n;
        return n;
    };
    // Hexla walking through the zone must not ring the bell: no alert and no marker follow.
    zone->onTriggerEnter(p.collider("Hexla"));
    p.step();
    EXPECT_FALSE(testing_support::field<bool>(*ai, "hexlaHearObject"));
    EXPECT_EQ(p.markers("TempNavObjects(Clone)"), 0);

    // Set to 3 so the check below can tell a clock left alone from one put back to zero, as the
    // guillotine does with it.
    testing_support::setField(*ai, "timerSearch", 3);
    testing_support::setField(*ai, "startTimerSearch", true);
    testing_support::setField(*ai, "HexlaSearching", true);
    zone->onTriggerEnter(p.collider("Player"));
    p.step();
    EXPECT_TRUE(testing_support::field<bool>(*ai, "hexlaHearObject"));
    EXPECT_FALSE(testing_support::field<bool>(*ai, "startTimerSearch") ||
                 testing_support::field<bool>(*ai, "HexlaSearching"));
    EXPECT_EQ(testing_support::field<float>(*ai, "timerSearch"), 3) << "the bell leaves her search clock alone";
    EXPECT_EQ(oneShots("bell"), 1u);
    EXPECT_TRUE(p.playing("Bell", "Klocka"));
    EXPECT_EQ(p.markers("TempNavObjects(Clone)"), 1);
    EXPECT_EQ(p.find("TempNavObjects(Clone)")->transform().position(), Vec3(5, 0, 5));
    // With the step before it this puts the second entry 0.3 s after the first, while the first
    // one's squid sound is still waiting.
    p.seconds(0.28f);
    zone->onTriggerEnter(p.collider("Player"));  // in and out and in again, 0.3 s apart
    p.step();
    EXPECT_EQ(oneShots("bell"), 2u);
    EXPECT_EQ(oneShots("squid"), 0u);
    // Now at about 0.52 s: the first entry's squid sound was due at 0.5 s, the second's is due at
    // 0.8 s. The next look, at about 0.87 s, finds both, so every entry keeps its own delay and
    // the later one does not cancel the earlier.
    p.seconds(0.2f);
    EXPECT_EQ(oneShots("squid"), 1u) << "half a second after the first ring";
    p.seconds(0.35f);
    EXPECT_EQ(oneShots("squid"), 2u);
    // Far longer than the half second after which the guillotine's old marker goes. Two entries
    // leave one old marker and one newest.
    p.seconds(3);
    EXPECT_EQ(p.markers("TempNavObjects(Clone)Old"), 1) << "swap-and-keep: the first marker stays";
    EXPECT_EQ(p.markers("TempNavObjects(Clone)"), 1);
}

// Every row gets a new scene in which only the tag of the touching box differs, so the tag alone
// decides the outcome.
TEST(Picture, ThePlayerOrAnArrowBringsItDown) {
    struct Row {
        const char* tag;
        bool falls;
    } rows[] = {{"Player", true}, {"arrow", true}, {"golv", false}, {"hexla", false}};
    for (auto r : rows) {
        Pieces p(json::array({boxAt("Other", Vec3(0), r.tag),
                              {{"name", "Picture"},
                               {"position", {0, 2, 3}},
                               {"components",
                                {comp("Rigidbody", {{"isKinematic", true}}), comp("BoxCollider"),
                                 comp("BoxCollider", {{"isTrigger", true}}), comp("rivNerTavla")}}}}));
        p.get<game::FallingPicture>("Picture")->onTriggerEnter(p.collider("Other"));
        // The picture starts kinematic, which holds it on the wall, so falling means that its body
        // has been let loose. The check reads this right after the contact, without a step.
        EXPECT_EQ(!p.kinematic("Picture"), r.falls) << r.tag;
    }
}
