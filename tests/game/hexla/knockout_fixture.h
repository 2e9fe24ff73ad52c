/*
 * Builds a small JSON-described world for testing knock-outs and offers the queries the tests read
 * the outcome with. Three builder functions make the brain's fields, the scene's objects and the
 * body templates, and KnockoutWorld passes their results to the HexlaWorld base. The parts are
 * tied together by name alone: a path in the brain must match an object made by the second
 * builder, and an "@" name must match a template made by the third. Once the base has built the
 * world, the constructor adds the components that are not in the JSON and keeps pointers to those
 * the tests need.
 */
#pragma once
// Hexla's world (hexla_fixture.h) with what her knock-outs reach: the three bodies that take her
// place (a ragdoll that fades, the thrown ragdoll of a shot, the statue that breaks), the eight
// gone notices, her visible body, the mark of her blindness and her close sensor, her eye's sight,
// the teddy's music, her eye colour, the sauna's door with its obstacle, and on "GameController"
// her return and the game-over cut-scenes.

#include <string>

#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/render/renderer.h"
#include "game/day/GameOverCutscenes.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/HexlaGoneText.h"
#include "game/hexla/HexlaReturn.h"
#include "game/music/TeddyMusic.h"
#include "tests/game/hexla/hexla_fixture.h"

namespace hexla_test {

// The notices by difficulty: plain, then after a shot.
inline const char* const kNotices[4][2] = {{"hexlaGoneNormalText1", "hexlaGoneNormalShotText"},
                                           {"hexlaGoneEasyText1", "hexlaGoneEasyShotText"},
                                           {"hexlaGoneHardText1", "hexlaGoneHardShotText"},
                                           {"hexlaGoneExtremeText1", "hexlaGoneExtremeShotText"}};

// Defaults go in first and `extra` last, so a test can replace a single field by naming it:
// {"bastuDoor", "Other"} changes that one and leaves bastuDoorCarv on SaunaDoor.
inline json knockoutBrain(json extra) {
    json b = {{"hexlaRagdoll", "@HexlaRagdoll"},
              {"hexlaForceRagdoll", "@HexlaForceRagdoll"},
              {"hexlaFreezedoll", "@HexlaFreezedoll"},
              {"hexlaDisaper", "HexlaLook"},
              {"hexlaLock", "BlindMark"},
              {"hexlaCloseTrigger", "CloseSensor"},
              {"hexlaEyeColor", "HexlaLook/Eyes"},
              {"teddyMusicHolder", "TeddyMusic"},
              {"bastuDoor", "SaunaDoor"},
              {"bastuDoorCarv", "SaunaDoor"}};
    // Each notice's field name is also its object's name, so one table serves here, in
    // knockoutObjects and in noticeShown. For d = 0, s = 1 the field hexlaGoneNormalShotText gets
    // "Notices/hexlaGoneNormalShotText".
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 2; ++s) b[kNotices[d][s]] = std::string("Notices/") + kNotices[d][s];
    for (auto& [k, v] : extra.items()) b[k] = v;
    return b;
}

// Unlike the brain's fields, `extra` is appended here: an object with a name already used stands
// beside the default one and does not replace it.
inline json knockoutObjects(json extra) {
    json notices = json::array();
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 2; ++s) {
            std::string name = kNotices[d][s];
            // The image starts disabled, so noticeShown() gives "" until something turns a notice
            // on. Its "text" path leads back to the notice itself.
            notices.push_back(
                {{"name", name},
                 {"components",
                  {comp("Image", {{"enabled", false}}), comp("HexlaGoneText", {{"text", "Notices/" + name}})}}});
        }
    json o = json::array();
    o.push_back({{"name", "Notices"}, {"children", notices}});
    o.push_back({{"name", "HexlaLook"},
                 {"children", {{{"name", "Eyes"}, {"components", {comp("MeshRenderer", {{"shape", "sphere"}})}}}}}});
    o.push_back({{"name", "BlindMark"}, {"active", false}});
    // Starts inactive, so its 1.5 m trigger feels nothing until it is switched on.
    o.push_back({{"name", "CloseSensor"},
                 {"active", false},
                 {"position", {20, 0, 20}},
                 {"components",
                  {comp("SphereCollider", {{"isTrigger", true}, {"radius", 1.5}}),
                   comp("HexlaCloseSensor", {{"hexla", "HexlaParent"}})}}});
    o.push_back({{"name", "TeddyMusic"}, {"components", {comp("AudioSource"), comp("fadeUpDownTeddyMusic")}}});
    // One object plays both door fields of the brain, so it needs the animation and the carving
    // obstacle together.
    o.push_back({{"name", "SaunaDoor"},
                 {"tag", "bastudoorLocked"},
                 {"components",
                  {comp("Animation", {{"clips", {"InnerdoorOpen"}}}),
                   comp("NavMeshObstacle", {{"carving", true}, {"size", {1, 2, 0.2}}})}}});
    // The starts stand at x = 5, 10, 15 and 20 with the same y and z, so x alone tells which one
    // was taken.
    json starts = json::array();
    for (int n = 1; n <= 4; ++n)
        starts.push_back({{"name", "Start" + std::to_string(n)}, {"position", {5.0 * n, 0, 5}}});
    o.push_back({{"name", "StartPositions"}, {"children", starts}});
    for (auto& e : extra) o.push_back(e);
    return o;
}

// The bodies: each lies where it is made; the ragdolls fade after `fadeStartTime` 0, the statue
// breaks after it, as the templates of the house do at the difficulty's own waits.
inline json knockoutTemplates(json extra) {
    // Both ragdolls share this field map. Its paths start at "Body", so the child made by `body`
    // must keep that name and those of its six parts.
    auto fade = [](const char* type) {
        return comp(type, {{"ragdollFade", false},
                           {"rend", "Body"},
                           {"ragdollTexture", "Body"},
                           {"Hair", "Body/Hair"},
                           {"leg1Texture", "Body/LegL"},
                           {"leg2Texture", "Body/LegR"},
                           {"Eyes", "Body/Eyes"},
                           {"Tand", "Body/Tand"},
                           {"Bat", "Body/Bat"}});
    };
    // `comps` must be a JSON array, empty for a plain body, as the renderer is appended to it.
    auto body = [](json comps) {
        json kids = json::array();
        for (const char* n : {"Hair", "LegL", "LegR", "Eyes", "Tand", "Bat"})
            kids.push_back({{"name", n}, {"components", {comp("MeshRenderer", {{"shape", "box"}})}}});
        comps.push_back(comp("MeshRenderer", {{"shape", "box"}}));
        // Above her own collider, which stays where she fell.
        return json{{"name", "Body"}, {"position", {0, 3, 0}}, {"components", comps}, {"children", kids}};
    };
    json t = json::array();
    t.push_back({{"name", "HexlaRagdoll"}, {"components", {fade("RagdollFade")}}, {"children", {body(json::array())}}});
    // With gravity off the thrown body does not drop from its height of 3 by itself.
    t.push_back({{"name", "HexlaForceRagdoll"},
                 {"components", {fade("RagdollShotFade")}},
                 {"children",
                  {body({comp("BoxCollider", {{"size", {0.3, 0.3, 0.3}}}), comp("Rigidbody", {{"useGravity", false}}),
                         comp("adForceToBody")})}}});
    // Kinematic, so the pieces hold still until they are released.
    json pieces = json::array();
    for (const char* n : {"Top", "Head", "ArmL", "ArmR"})
        pieces.push_back(
            {{"name", n}, {"components", {comp("BoxCollider"), comp("Rigidbody", {{"isKinematic", true}})}}});
    t.push_back({{"name", "HexlaFreezedoll"},
                 {"components",
                  {comp("AudioSource"), comp("HexlaBreak", {{"parent", "."},
                                                            {"top", "Top"},
                                                            {"head", "Head"},
                                                            {"leftArm", "ArmL"},
                                                            {"RightArm", "ArmR"},
                                                            {"crashLjud", "crash"}})}},
                 {"children", pieces}});
    for (auto& e : extra) t.push_back(e);
    return t;
}

// The pointers refer to components the world owns; they hold only as long as those objects stand.
struct KnockoutWorld : HexlaWorld {
    game::HexlaReturn* restart = nullptr;
    game::GameOverCutscenes* cutscenes = nullptr;
    game::TeddyMusic* teddy = nullptr;
    game::EnemyEye* eye = nullptr;

    explicit KnockoutWorld(json brain = json::object(), json objects = json::array(), json templates = json::array())
        : HexlaWorld(knockoutBrain(brain), knockoutObjects(objects), knockoutTemplates(templates)) {
        GameObject* gc = t.find("GameController");
        restart = gc->addComponent<game::HexlaReturn>();
        restart->Hexla = hexla;
        restart->HexlaBody = t.find("HexlaLook");
        restart->HexlaEyeLock = t.path("BlindMark");
        engine::Ref<engine::Transform>* starts[] = {&restart->HexlaStartPos1, &restart->HexlaStartPos2,
                                                    &restart->HexlaStartPos3, &restart->HexlaStartPos4};
        // n runs from 0 while the names count from 1: HexlaStartPos1 gets Start1, HexlaStartPos4
        // gets Start4.
        for (int n = 0; n < 4; ++n) *starts[n] = &t.find("Start" + std::to_string(n + 1))->transform();
        cutscenes = gc->addComponent<game::GameOverCutscenes>();
        teddy = t.find("TeddyMusic")->getComponent<game::TeddyMusic>();
        eye = t.path("HexlaParent/hexlaEye")->addComponent<game::EnemyEye>();
        // Her solid body first, then the player's, which the close sensor feels.
        auto* body = hexla->addComponent<engine::CapsuleCollider>();
        body->radius = 0.35f;
        // Centred at half its height, the capsule reaches from her origin at the floor up to 2.6.
        body->height = 2.6f;
        body->center = Vec3(0, 1.3f, 0);
        auto* feel = player->addComponent<engine::CapsuleCollider>();
        feel->center = Vec3(0, 1, 0);
    }

    // The copies of a body template standing now.
    int bodies(const std::string& templ) const {
        int n = 0;
        // Only root objects with the exact clone name count, so "HexlaRagdoll" does not take in
        // "HexlaForceRagdoll(Clone)". A body already asked to go is left out at once, without
        // waiting for a step to remove it.
        for (GameObject* o : t.world->roots())
            if (o->name() == templ + "(Clone)" && !o->destroyRequested()) ++n;
        return n;
    }
    int anyBody() const { return bodies("HexlaRagdoll") + bodies("HexlaForceRagdoll") + bodies("HexlaFreezedoll"); }
    // The notice showing, by its field name; "" for none.
    std::string noticeShown() const {
        // Gives the first notice found, by difficulty and plain before shot; a second one showing
        // at the same time would go unreported.
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 2; ++s)
                if (t.path(std::string("Notices/") + kNotices[d][s])->getComponent<engine::Image>()->enabled())
                    return kNotices[d][s];
        return "";
    }
    bool visible() const { return t.path("HexlaLook")->activeSelf(); }
    // Reads her first collider, which is why the order in which colliders are added to her
    // matters.
    bool colliderOn() const { return game::firstCollider(hexla)->enabled(); }
};

}  // namespace hexla_test
