// The HUD's texts over the first two days of a game, headless: every frame, no two texts that
// show overlap on the screen; the day-2 hint ("I have to get out of this house.") and the hint at
// the foot of the stairs hide three seconds after they show, even when the player reaches the
// stairs while the first still shows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/hexla/EnemyAIHexla.h"
#include "tests/support/fields.h"

using namespace engine;

namespace {

// How much of a text shows: its own opacity times that of the images it sits in (a caption is a
// clear image that holds its label).
float shown(const Text& t) {
    if (!t.isActiveAndEnabled() || t.text().empty()) return 0;
    float a = t.alpha();
    for (const GameObject* o = t.gameObject().parent(); o; o = o->parent())
        if (auto* img = o->getComponent<Image>(); img && img->enabled()) a *= img->alpha();
    return a;
}

bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Shown {
    std::string name;
    Rect rect;
};

std::vector<Shown> hudTexts(World& w) {
    std::vector<Shown> out;
    GameObject* hud = w.findPath("HUD");
    if (!hud) return out;
    for (auto* t : hud->getComponentsInChildren<Text>())
        if (shown(*t) > 0.02f) out.push_back({t->gameObject().name(), screenRect(t->gameObject())});
    return out;
}

}  // namespace

TEST(HudTexts, NoTwoTextsOverlapInTheFirstTwoDaysAndTheHintsHide) {
    app::Runtime rt;
    std::string settings = ::testing::TempDir() + std::to_string(::getpid()) + "-hud-texts-settings.json";
    std::remove(settings.c_str());
    std::string error;
    ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 3, settings, error)) << error;
    World& w = *rt.world;
    ASSERT_TRUE(w.loadSceneNow("Scene"));

    GameObject* player = w.findPath("Player");
    GameObject* dayHint = w.findPath("HUD/HaveToLeave");
    GameObject* stairsHint = w.findPath("HUD/NeedToGetOut");
    GameObject* stairs = w.findPath("NeedToGetOutZone");
    ASSERT_TRUE(player && dayHint && stairsHint && stairs);
    const Vec3 stairsSpot = stairs->transform().position() - Vec3(0, 0.9f, 0);

    const float dt = 1.0f / 30;
    double dayHintFrom = -1, dayHintTo = -1, stairsFrom = -1, stairsTo = -1;
    int overlaps = 0;
    bool sentToStairs = false;
    while (w.time().time < 400 && w.sceneName() == "Scene") {
        w.step(dt);
        auto* days = w.findPath("GameController")->getComponent<game::DayController>();
        auto* brain = w.findPath("HexlaParent")->getComponent<game::EnemyAIHexla>();
        const double now = w.time().time;
        if (days->daysCounter >= 3) break;

        // Day 1: caught where she stands. Day 2: straight to the stairs as the day's hint shows.
        if (days->daysCounter == 1 && player->activeSelf() && brain && brain->enabled() &&
            !testing_support::field<bool>(*brain, "playerGetCaught"))
            player->transform().setPosition(brain->transform().position() + brain->transform().forward() * 1.2f);
        if (dayHint->activeSelf() && dayHintFrom < 0) dayHintFrom = now;
        if (dayHintFrom >= 0 && dayHintTo < 0 && !dayHint->activeSelf()) dayHintTo = now;
        if (days->daysCounter == 2 && dayHint->activeSelf() && !sentToStairs) {
            player->transform().setPosition(stairsSpot);
            sentToStairs = true;
        }
        if (stairsHint->activeSelf() && stairsFrom < 0) stairsFrom = now;
        if (stairsFrom >= 0 && stairsTo < 0 && !stairsHint->activeSelf()) stairsTo = now;
        if (sentToStairs && stairsTo >= 0 && dayHintTo >= 0) break;

        auto texts = hudTexts(w);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (overlap(texts[i].rect, texts[j].rect) && ++overlaps <= 5)
                    ADD_FAILURE() << "at " << now << " s \"" << texts[i].name << "\" overlaps \"" << texts[j].name
                                  << "\"";
    }
    EXPECT_EQ(overlaps, 0);
    ASSERT_GE(dayHintFrom, 0) << "the day-2 hint never showed";
    ASSERT_GE(stairsFrom, 0) << "the stairs hint never showed";
    EXPECT_LT(stairsFrom - dayHintFrom, 3) << "both hints were up at once";
    EXPECT_NEAR(dayHintTo - dayHintFrom, 3, 2 * dt);
    EXPECT_NEAR(stairsTo - stairsFrom, 3, 2 * dt);
}
