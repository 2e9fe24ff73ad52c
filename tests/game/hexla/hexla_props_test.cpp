// The loose props of the house: they stand still on their shelves and tables, and each one knocked
// off falls, hits the floor and raises her noise alert with a marker where it lies.

#include <set>

#include "engine/audio/audio.h"
#include "game/house/FallingProp.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {
using HexlaProps = HexlaHouse;

size_t starts(engine::Audio* a) { return a->recorder()->count(engine::RecordingMixer::Kind::Start); }

std::string kindOf(GameObject* prop) {
    auto* f = prop->getComponentInChildren<game::FallingProp>();
    return f && f->classInfo() ? f->classInfo()->name() : "";
}
}  // namespace

TEST_F(HexlaProps, EveryKindStandsStillUntilKnockedThenAlertsHerFromTheFloor) {
    GameObject* holder = w().find("Props");
    ASSERT_NE(holder, nullptr);
    std::vector<engine::Ref<GameObject>> props;
    std::vector<Vec3> home;
    std::vector<bool> onTheFloor;
    for (int i = 0; i < holder->transform().childCount(); ++i) {
        GameObject* p = &holder->transform().child(i)->gameObject();
        props.emplace_back(p);
        home.push_back(p->transform().position());
        onTheFloor.push_back(standsOnFloor(p));
    }
    run(3);
    // At rest nothing has fallen and no noise has been made.
    std::set<std::string> kinds;
    for (size_t i = 0; i < props.size(); ++i) {
        GameObject* p = props[i].get();
        ASSERT_NE(p, nullptr);
        kinds.insert(kindOf(p));
        EXPECT_LT(engine::distance(p->transform().position(), home[i]), 0.02f) << p->name();
    }
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_FALSE(testing_support::field<bool>(*ai, "hexlaHearObject"));
    EXPECT_EQ(w().find("TempNavObjects(Clone)"), nullptr);

    auto* audio = w().system<engine::Audio>();
    for (size_t i = 0; i < props.size(); ++i) {
        GameObject* p = props[i].get();
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->name() + " (" + kindOf(p) + ")");
        testing_support::setField(*ai, "hexlaHearObject", false);
        testing_support::setField(*ai, "startTimerSearch", true);
        testing_support::setField(*ai, "HexlaSearching", true);
        size_t soundsBefore = starts(audio);
        ASSERT_TRUE(knock(p));
        GameObject* marker = nullptr;
        double t = runUntil([&] { return testing_support::field<bool>(*ai, "hexlaHearObject"); }, 3);
        ASSERT_GE(t, 0) << "no alert; the prop is at " << p->transform().position().x << ", "
                        << p->transform().position().y << ", " << p->transform().position().z;
        EXPECT_FALSE(testing_support::field<bool>(*ai, "startTimerSearch") ||
                     testing_support::field<bool>(*ai, "HexlaSearching"));
        marker = w().find("TempNavObjects(Clone)");
        ASSERT_NE(marker, nullptr);
        // The marker lies where the prop came down, on the floor (below its furniture).
        Vec3 m = marker->transform().position();
        bool onFloor = false;
        for (auto& hit : physics().raycastAll(m + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.5f))
            onFloor = onFloor || hit.object->tag() == "golv";
        EXPECT_TRUE(onFloor) << "the marker is at " << m.x << ", " << m.y << ", " << m.z;
        float across = std::hypot(m.x - home[i].x, m.z - home[i].z);
        EXPECT_LT(across, 3.0f);
        if (!onTheFloor[i]) {
            EXPECT_GT(home[i].y - m.y, 0.3f);
        }
        if (kindOf(p) != "noiceObjectFalls") {
            EXPECT_GT(starts(audio), soundsBefore);
        }
        // A prop that bounces sounds again and swaps again; once it lies still, only the newest
        // marker is left.
        run(1.5f);
        EXPECT_EQ(w().find("TempNavObjects(Clone)Old"), nullptr);
        EXPECT_NE(w().find("TempNavObjects(Clone)"), nullptr);
    }
}
