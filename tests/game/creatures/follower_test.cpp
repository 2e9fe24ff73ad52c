// The flying head and its face, the teleport zones and the follower figure in a small world: a
// flat floor with waypoints, the player, and the figure with its body, its rays and its sound
// holders.

#include <gtest/gtest.h>

#include <set>

#include "engine/nav/nav_mesh_agent.h"
#include "game/creatures/FigureTeleportZone.h"
#include "game/creatures/FollowerFigure.h"
#include "game/creatures/ManiacTeleportZone.h"
#include "game/creatures/ScareFace.h"
#include "tests/game/props_fixture.h"

using namespace props;

namespace {

// Each case builds a small world from JSON, sets fields or calls handlers on the components, steps
// simulated time and then reads what came of it: which objects are on, where they stand, and what
// was played or logged. figureWorld supplies the floor, the figure and its holders, and a case
// adds its own player, doors or zones. Figure wraps that world and keeps the AI and its agent at
// hand. Waits are mostly split in two, so that one check falls just before a time limit and the
// next just after it.
const std::map<std::string, float> kBodyClips = {{"Walk", 1},
                                                 {"idle", 1},
                                                 {"attack", 1},
                                                 {"hurt", 1},
                                                 {"ManiacHeadAnim", 1},
                                                 {"InnerdoorOpen", 1},
                                                 {"InnerdoorLeftOpen", 1},
                                                 {"VgarderobDoorOpen", 1},
                                                 {"HgarderobDoorOpen", 1}};
// These names must match the footstep, breath and voice fields in figureWorld, and the cases count
// starts by the same names.
const std::vector<std::string> kSounds = {"walkSteps", "runSteps", "slow", "fast", "cry"};

// The figure at `at` facing +X, its rays at head and waist height; `navs` waypoints Nav1...;
// `fields` set on its AI.
json figureWorld(Vec3 at, std::vector<Vec3> navs, json fields = json::object(), json more = json::array()) {
    json ai = {{"navComponent", "Maniac"},           {"animationHolder", "Maniac/Body"},
               {"monsterHeadAnim", "Maniac/Body"},   {"yellowRay1", "Maniac/Eye"},
               {"yellowRay2", "Maniac/DoorRay"},     {"yellowRayLenght", 30},
               {"playerVisibleTimer", 10},           {"maniacHandSmash", "Maniac/Smash"},
               {"maniacFootstepsWalk", "walkSteps"}, {"maniacFootstepsFollow", "runSteps"},
               {"breathSoundHolder", "Breath"},      {"screamSoundHolder", "Voice"}};
    // Applied after the defaults, so a key given here replaces one: {"yellowRayLenght", 0.1}
    // shortens the ray from 30 to 0.1.
    for (auto& [k, v] : fields.items()) ai[k] = v;
    // The floor box is 0.2 thick and centred at y -0.1, so its top lies at y 0. Being 60 wide
    // round 20, it reaches from -10 to 50 and holds the far waypoints at x 45.
    json objects = json::array(
        {{{"name", "Floor"},
          {"tag", "golv"},
          {"position", {20, -0.1, 20}},
          {"components", {comp("BoxCollider", {{"size", {60, 0.2, 60}}, {"walkable", true}})}}},
         {{"name", "Breath"},
          {"components",
           {comp("AudioSource"), comp("maniacBreath", {{"breathSlow", "slow"}, {"breathFast", "fast"}})}}},
         {{"name", "Voice"}, {"components", {comp("AudioSource"), comp("maniacScream", {{"seePlayerSound", "cry"}})}}},
         {{"name", "Maniac"},
          {"tag", "Maniac"},
          {"position", {at.x, at.y, at.z}},
          {"rotation", {0, 90, 0}},
          {"components",
           {comp("NavMeshAgent", {{"speed", 3.8}, {"acceleration", 30}, {"angularSpeed", 0}}), comp("AudioSource"),
            comp("CapsuleCollider", {{"radius", 0.4}, {"height", 2}, {"center", {0, 1, 0}}}), comp("AIfollow", ai)}},
          {"children",
           {{{"name", "Body"},
             {"components", {comp("Animation", {{"clips", {"Walk", "idle", "attack", "hurt", "ManiacHeadAnim"}}})}}},
            {{"name", "Eye"}, {"position", {0, 1.6, 0.5}}},
            {{"name", "DoorRay"}, {"position", {0, 1.0, 0.5}}},
            {{"name", "Smash"}, {"active", false}}}}}});
    // Names count from 1: navs[0] becomes Nav1, and sixteen positions end at Nav16.
    for (size_t n = 0; n < navs.size(); ++n)
        objects.push_back({{"name", "Nav" + std::to_string(n + 1)}, {"position", {navs[n].x, navs[n].y, navs[n].z}}});
    for (auto& o : more) objects.push_back(o);
    return objects;
}

// The box is 2.7 high with its centre at 1.35, so it stands on the given point and spans both ray
// heights, 1.0 and 1.6.
json playerAt(Vec3 at) {
    return {{"name", "Player"},
            {"tag", "Player"},
            {"position", {at.x, at.y, at.z}},
            {"components", {comp("BoxCollider", {{"size", {0.7, 2.7, 0.7}}, {"center", {0, 1.35, 0}}})}}};
}

// Both pointers are looked up under the name Maniac once the world is built, so the objects passed
// in must include the figure from figureWorld.
struct Figure : Pieces {
    game::FollowerFigure* ai;
    engine::NavMeshAgent* agent;
    explicit Figure(json objects) : Pieces(std::move(objects), kBodyClips, kSounds) {
        ai = get<game::FollowerFigure>("Maniac");
        agent = get<engine::NavMeshAgent>("Maniac");
    }
    // Gives an empty string while there is no target, so a case can compare names without testing
    // for null first.
    std::string targetName() const { return ai->target ? ai->target.get()->gameObject().name() : ""; }
};

std::vector<Vec3> farWaypoints() {
    std::vector<Vec3> v;
    // The z values run from 2 to 2 + 2.5 * 15 = 39.5. From x 20 the nearest point is 25 away, more
    // than six seconds at the walking speed of 3.8, so a short case does not see the figure
    // arrive.
    for (int n = 0; n < 16; ++n) v.push_back(Vec3(45, 0, 2 + 2.5f * n));
    return v;
}

}  // namespace

TEST(FlyingHead, ComesOutAfterFiveSecondsAndIsTakenAwayASecondAfterItsRemoverStarts) {
    Pieces p(json::array(
        {{{"name", "Starter"}, {"components", {comp("startMomHead", {{"head", "Head"}})}}},
         {{"name", "Head"}, {"active", false}, {"components", {comp("selfDestructMomFly", {{"head", "Head"}})}}}}));
    // The waits add up to 4.88, 5.03, 5.93 and 6.08 s, which puts a check on either side of the 5
    // s mark and of the 6 s mark.
    p.seconds(4.88f);
    EXPECT_FALSE(p.active("Head")) << "not at 4.9 s";
    p.seconds(0.15f);
    EXPECT_TRUE(p.active("Head")) << "out at 5 s";
    p.seconds(0.9f);
    // Looked up with find because the question is now whether the object still exists, not whether
    // it is switched on.
    EXPECT_NE(p.find("Head"), nullptr);
    p.seconds(0.15f);
    EXPECT_EQ(p.find("Head"), nullptr) << "gone 1 s after it came on";
}

TEST(FlyingHead, TheFaceFlashesForATenthOfASecondOnce) {
    Pieces p(json::array({{{"name", "Head"}, {"components", {comp("MomHead", {{"momFaceScare", "Face"}})}}},
                          {{"name", "Face"}, {"active", false}}}));
    auto* head = p.get<game::ScareFace>("Head");
    p.step(5);
    EXPECT_FALSE(p.active("Face")) << "nothing asks for it";
    // The flag is a request: the next frame shows the face and clears the flag again. Once the
    // face has gone out faceNot is set, and the second request below has no effect.
    head->faceReady = true;
    p.step();
    EXPECT_TRUE(p.active("Face"));
    EXPECT_FALSE(head->faceReady);
    // 0.08 s and then 0.04 s more make 0.12 s, one check on each side of the tenth of a second.
    p.seconds(0.08f);
    EXPECT_TRUE(p.active("Face"));
    p.seconds(0.04f);
    EXPECT_FALSE(p.active("Face"));
    EXPECT_TRUE(head->faceNot);
    head->faceReady = true;
    p.step(3);
    EXPECT_FALSE(p.active("Face")) << "a second request does nothing";
}

TEST(Teleports, AZoneSendsAFigureThatDoesNotKnowWhereThePlayerIsAndEndsItsRoutines) {
    for (const char* cls : {"MomTeleport", "TeleportMonster"}) {
        for (bool knows : {false, true}) {
            SCOPED_TRACE(std::string(cls) + (knows ? ", it knows" : ", it does not know"));
            // The field that names the figure differs by class: MomTeleport takes it as "mom",
            // TeleportMonster as "monster". The first two letters decide.
            json zone =
                comp(cls, {{cls[0] == 'M' && cls[1] == 'o' ? "mom" : "monster", "Maniac"}, {"teleportPoint", "Point"}});
            Figure f(figureWorld(Vec3(20, 0, 20), farWaypoints(), json::object(),
                                 json::array({playerAt(Vec3(10, 0, 10)),
                                              boxAt("Zone", Vec3(10, 0, 10), "Untagged", true, {zone}),
                                              {{"name", "Point"}, {"position", {30, 0, 30}}}})));
            f.ai->seePlayer = knows;
            // The routine is a probe. It is started before the zone is touched, so its closing log
            // line tells later whether it lived through the teleport.
            f.ai->startRoutine(f.ai->afterFollow());  // logs when it runs to its end, 8 s on
            auto* tz = f.get<game::FigureTeleportZone>("Zone");
            tz->onTriggerEnter(f.collider("Zone"));
            tz->onTriggerEnter(f.collider("Player"));
            f.step();
            Vec3 at = f.find("Maniac")->transform().position();
            if (knows) {
                // The start and the point are about 14 apart, so the two outcomes cannot be taken
                // for each other.
                EXPECT_LT(engine::distance(at, Vec3(20, 0, 20)), 1.0f) << "it stays where it was";
            } else {
                EXPECT_LT(engine::distance(at, Vec3(30, 0, 30)), 0.3f);
            }
            // With the step before it this passes the routine's 8 s end. The log line must be
            // there just when the figure stayed put, while the figure itself must be on in both
            // cases.
            f.seconds(8.5f);
            EXPECT_EQ(f.logged("Now Move On!!"), knows) << "a figure switched off and on loses its routines";
            EXPECT_TRUE(f.active("Maniac"));
        }
    }
}

// This zone answers the figure's own collider and not the player's. A routine started beforehand
// reaches its end, which shows that the object was moved without being switched off.
TEST(Teleports, TheManiacsZoneMovesItWithoutSwitchingItOff) {
    Figure f(figureWorld(
        Vec3(20, 0, 20), farWaypoints(), json::object(),
        json::array({playerAt(Vec3(5, 0, 5)),
                     boxAt("Away", Vec3(5, 0, 30), "Untagged", true,
                           {comp("teleportAwayTrigger", {{"NOS", "Maniac"}, {"teleportPointNOS", "Point"}})}),
                     {{"name", "Point"}, {"position", {35, 0, 10}}}})));
    f.ai->startRoutine(f.ai->afterFollow());
    auto* zone = f.get<game::ManiacTeleportZone>("Away");
    zone->onTriggerEnter(f.collider("Player"));
    f.step();
    // The figure starts about 18 from the point, so a distance above 5 means that the player's
    // touch has not moved it.
    EXPECT_GT(engine::distance(f.find("Maniac")->transform().position(), Vec3(35, 0, 10)), 5.0f) << "the player is not";
    zone->onTriggerEnter(*f.get<engine::Collider>("Maniac"));
    f.step();
    EXPECT_LT(engine::distance(f.find("Maniac")->transform().position(), Vec3(35, 0, 10)), 0.3f);
    f.seconds(8.5f);
    EXPECT_TRUE(f.logged("Now Move On!!")) << "its routines ran on";
}

TEST(Follower, ToldWhereThePlayerIsItRunsAfterThePlayerAndLosesThePlayerTenSecondsAfterItLastSawThem) {
    // Its eye ray is too short to see: what it knows runs out on the scene's 10 s.
    for (bool hiding : {false, true}) {
        SCOPED_TRACE(hiding ? "hiding" : "in the open");
        // The player begins 28 away and is brought to 7 only after the figure has been told. That
        // is still outside the stopping distance of 4.5, so the figure has ground to cover.
        Figure f(figureWorld(Vec3(10, 0, 20), farWaypoints(), {{"yellowRayLenght", 0.1}},
                             json::array({playerAt(Vec3(38, 0, 20))})));
        f.ai->playerHiding = hiding;
        f.step();
        f.ai->toldWherePlayerIs();
        f.find("Player")->transform().setPosition(Vec3(17, 0, 20));
        f.step(2);
        // Twice the 3.8 that figureWorld gives the agent for walking; the walking speed comes back
        // at the end of the case.
        EXPECT_FLOAT_EQ(f.agent->speed, 7.6f);
        EXPECT_FLOAT_EQ(f.agent->stoppingDistance, 4.5f);
        EXPECT_EQ(f.targetName(), "Player");
        EXPECT_TRUE(f.active("Maniac/Smash"));
        f.seconds(1);
        EXPECT_EQ(f.started("fast"), 1u);
        EXPECT_EQ(f.started("cry"), 1u) << "the sounds of seeing the player, once";
        // Hiding shortens the time it knows from 10 s to 4 s. Two steps and 1 s have already
        // passed, so the next wait ends about 0.3 s before the limit and the 0.4 s after it ends
        // about 0.1 s past it.
        float knowsFor = hiding ? 4 : 10;
        f.seconds(knowsFor - 1.3f);
        EXPECT_TRUE(f.ai->seePlayer);
        f.seconds(0.4f);
        EXPECT_FALSE(f.ai->seePlayer);
        EXPECT_TRUE(f.logged("Timer på 0"));
        EXPECT_FALSE(f.active("Maniac/Smash"));
        EXPECT_EQ(f.agent->speed, 0) << "it stands where it lost the player";
        // The loss lies about 0.1 s back, so this wait ends some 0.2 s after the 5 s mark, and the
        // 10 s below end as much after the 15 s mark.
        f.seconds(5.1f);
        // rfind from position 0 can match only at the start of the name, so this is a prefix test;
        // an empty name gives npos and fails it.
        EXPECT_EQ(f.targetName().rfind("Nav", 0), 0u) << "5 s later it has picked a waypoint: " << f.targetName();
        EXPECT_EQ(f.agent->speed, 0);
        f.seconds(10);
        EXPECT_FLOAT_EQ(f.agent->speed, 3.8f) << "and walks there 10 s after that";
        EXPECT_TRUE(f.logged("Now Move On!!"));
        EXPECT_EQ(f.started("slow"), 2u) << "its slow breath: as it starts and as it gives up";
    }
}

TEST(Follower, ItsEyeKeepsItsKnowledgeFreshWhileItSeesThePlayer) {
    Figure f(figureWorld(Vec3(10, 0, 20), farWaypoints(), json::object(), json::array({playerAt(Vec3(16, 0, 20))})));
    f.ai->toldWherePlayerIs();
    // 15 s is longer than the 10 s its knowledge lasts by itself. The player, 6 away, is within
    // the ray's 30, and only repeated sightings can keep seePlayer set.
    f.seconds(15);
    EXPECT_TRUE(f.ai->seePlayer);
    EXPECT_TRUE(f.ai->PlayerVisible);
}

TEST(Follower, StrikesAtCloseRangeHalfASecondAfterItSwings) {
    // At 2.5 the player is already inside the 4.5 at which it stops following, so it swings at
    // once instead of running first.
    Figure f(figureWorld(Vec3(10, 0, 20), farWaypoints(), json::object(), json::array({playerAt(Vec3(12.5, 0, 20))})));
    f.ai->toldWherePlayerIs();
    f.step(2);
    EXPECT_TRUE(f.ai->attackingPlayer);
    EXPECT_TRUE(f.playing("Maniac/Body", "attack"));
    // The swing and the blow are separate flags: two steps in only attackingPlayer is set, and
    // startHittingPlayer follows once 0.55 s more have passed.
    EXPECT_FALSE(f.ai->startHittingPlayer);
    f.seconds(0.55f);
    EXPECT_TRUE(f.ai->startHittingPlayer);
    EXPECT_EQ(f.agent->speed, 0);
}

TEST(Follower, StandsThreeSecondsBeforeAClosedDoorThenOpensIt) {
    // Tag and knowledge together choose the clip. doorClosed opens either way, doorLeftClosed only
    // while the figure does not know, and garderobDoorV only while it does.
    struct Case {
        const char* tag;
        bool knows;
        const char* clip;  // played on the door, or nullptr for none
    } cases[] = {{"doorClosed", false, "InnerdoorOpen"},
                 {"doorClosed", true, "InnerdoorOpen"},
                 {"doorLeftClosed", false, "InnerdoorLeftOpen"},
                 {"doorLeftClosed", true, nullptr},
                 {"garderobDoorV", true, "VgarderobDoorOpen"},
                 {"garderobDoorH", true, "HgarderobDoorOpen"},
                 {"garderobDoorV", false, nullptr},
                 {"innerdoorClosed", false, nullptr}};
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.knows ? ", knowing" : ""));
        json door = boxAt(
            "Door", Vec3(13, 1, 20), c.tag, false,
            {comp("Animation",
                  {{"clips", {"InnerdoorOpen", "InnerdoorLeftOpen", "VgarderobDoorOpen", "HgarderobDoorOpen"}}})});
        // Component 0 is the box. It becomes a thin leaf across the figure's path: 0.1 deep puts
        // its near face at x 12.95, and 2 high round y 1 covers the door ray's height of 1.0.
        door["components"][0]["size"] = {0.1, 2, 1.2};
        // The player stands behind the door, out of reach and out of the eye's sight.
        Figure f(figureWorld(Vec3(10, 0, 20), farWaypoints(), {{"yellowRayLenght", 0.1}},
                             json::array({playerAt(Vec3(10, 0, 28)), door})));
        f.ai->seePlayer = c.knows;
        // Far longer than the 3.1 s of the case, so what the figure knows does not run out while
        // it stands there.
        f.ai->playerVisibleTimer = 100;
        // Holds the figure in place, so that the door stays in front of its ray for the whole
        // wait.
        f.agent->isStopped = true;
        // Looks for any of the four clips, so that a wrong one, or one played too early, is caught
        // as well.
        auto any = [&] {
            for (const char* clip : {"InnerdoorOpen", "InnerdoorLeftOpen", "VgarderobDoorOpen", "HgarderobDoorOpen"})
                if (f.playing("Door", clip)) return true;
            return false;
        };
        f.seconds(2.9f);
        EXPECT_FALSE(any());
        f.seconds(0.2f);
        if (c.clip)
            EXPECT_TRUE(f.playing("Door", c.clip));
        else
            EXPECT_FALSE(any());
    }
}

TEST(Follower, LeavesAWaypointTenSecondsAfterComingNearItForOneOfTheFirstSeven) {
    // The first seven waypoints all lie round it; the rest far away.
    std::vector<Vec3> navs;
    // Nav1 to Nav7 lie at x 20 to 23 in steps of 0.5, and the figure starts on Nav3 at x 21. The
    // other nine stand at x 45, so a draw outside the first seven would show in the target's name.
    for (int n = 0; n < 16; ++n) navs.push_back(n < 7 ? Vec3(20 + 0.5f * n, 0, 20) : Vec3(45, 0, 2 + 2.5f * n));
    Figure f(figureWorld(Vec3(21, 0, 20), navs, json::object(), json::array({playerAt(Vec3(2, 0, 2))})));
    std::set<std::string> firstSeven;
    for (int n = 1; n <= 7; ++n) firstSeven.insert("Nav" + std::to_string(n));
    // Each leave sets its clock back; it may draw the waypoint it stands at and stay 10 s more.
    std::vector<double> leaves;
    float clock = f.ai->timer;
    // 35 s at 60 frames a second, enough for leaves at about 10, 20 and 30 s; hence the three
    // asked for below.
    for (int i = 0; i < 60 * 35; ++i) {
        f.step();
        // Within a frame the timer changes by far less than 5, so a drop of more than that is a
        // reset, which marks a leave.
        if (f.ai->timer < clock - 5) {
            leaves.push_back(f.now());
            EXPECT_TRUE(firstSeven.count(f.targetName())) << f.targetName() << " at " << f.now();
        }
        clock = f.ai->timer;
    }
    ASSERT_GE(leaves.size(), 3u);
    EXPECT_LT(leaves[0], 10.1);
    for (size_t i = 1; i < leaves.size(); ++i) EXPECT_NEAR(leaves[i] - leaves[i - 1], 10.0, 0.05);
    // That line is logged when afterFollow ends, so leaving a waypoint does not go through that
    // routine.
    EXPECT_FALSE(f.logged("Now Move On!!"));
}

TEST(Follower, TheWaypointOfADraw) {
    // Two neighbouring draws share a waypoint, as in (draw + 1) / 2: 3 gives 2 and 32 gives 16.
    // After an attack the top end differs: 38 gives 0, and 39 gives 19.
    struct Row {
        int draw, atStart, afterAttack;
    } rows[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {32, 16, 16}, {36, 18, 18}, {37, 19, 19}, {38, 19, 0}, {39, 0, 19}};
    for (auto r : rows) {
        // 39 is checked only for the draw after an attack; the 0 in its atStart column is not
        // compared with anything.
        if (r.draw <= 38) {
            EXPECT_EQ(game::FollowerFigure::waypointOfDraw(r.draw), r.atStart) << r.draw;
        }
        EXPECT_EQ(game::FollowerFigure::waypointAfterAttack(r.draw), r.afterAttack) << r.draw;
    }
}

TEST(Follower, ADrawOfAWaypointTheSceneLacksKeepsWhereItWasGoing) {
    // The house has sixteen waypoints; the figure draws up to nineteen.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Figure f(figureWorld(Vec3(20, 0, 20), farWaypoints(), json::object(), json::array({playerAt(Vec3(2, 0, 2))})));
        // A fixed seed repeats the same draws on each run, so a failure can be reproduced from the
        // seed in its message.
        f.w().random().seed(seed);
        for (int i = 0; i < 4; ++i) {
            std::string before = f.targetName();
            f.ai->startRoutine(f.ai->randomNavAfterAttack());
            std::string after = f.targetName();
            // An unchanged name passes without a check, since a draw may repeat the waypoint or
            // fall on one the scene lacks.
            if (after != before) {
                ASSERT_EQ(after.rfind("Nav", 0), 0u);
                // substr(3) drops "Nav", so "Nav16" is read as 16. The prefix is asserted first
                // because stoi throws on text without a number.
                EXPECT_LE(std::stoi(after.substr(3)), 16) << seed;
            }
        }
        f.seconds(11);
        EXPECT_FLOAT_EQ(f.agent->speed, 3.8f);
    }
}
