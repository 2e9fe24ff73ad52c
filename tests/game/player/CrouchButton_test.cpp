/*
 * Loads a small scene with a player, its head and a crouch button, then changes the posture by
 * simulated clicks and by direct calls. After a change, expectPosture compares what the two
 * postures differ in: sprite, speeds, crouch flags, head height and controller height. Clicks are
 * followed by a frame step before the check, while direct calls are checked at once, so their
 * effect has to be immediate.
 */
#include "game/player/CrouchButton.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/elements.h"
#include "game/player/FirstPersonController.h"
#include "support/test_world.h"

using game::CrouchButton;
using game::FirstPersonController;

namespace {
const char* kScene = R"({"objects": [
  {"name": "Player", "tag": "Player", "components": [{"type": "CharacterController", "height": 2.76}, {"type": "FPSControllerNEW"}],
   "children": [{"name": "Head", "position": [0, 0.786, 0]}]},
  {"name": "SoundEffects", "components": [{"type": "soundEffects"}]},
  {"name": "CrouchButton", "components": [{"type": "Image", "sprite": "stand"}, {"type": "Button"}, {"type": "playerCrawl", "player": "Player", "playerHead": "Player/Head",
    "soundHolder": "SoundEffects", "standTexture": "stand", "crouchTexture": "crouch",
    "button": "CrouchButton", "btn1": "CrouchButton"}]}
]})";

struct Posture {
    float fwd, back, side;
    bool crouch;
    // Local to the Player, so moving the body does not change it.
    float headY;
};

void expectPosture(FirstPersonController* fps, CrouchButton* crawl, engine::GameObject* head, const Posture& p) {
    EXPECT_EQ(crawl->gameObject().getComponent<engine::Image>()->sprite.name, p.crouch ? "crouch" : "stand");
    EXPECT_FLOAT_EQ(fps->forwardSpeed, p.fwd);
    EXPECT_FLOAT_EQ(fps->backwardSpeed, p.back);
    EXPECT_FLOAT_EQ(fps->sidestepSpeed, p.side);
    EXPECT_EQ(fps->playerCrouch, p.crouch);
    // The button keeps its own flag beside the controller's, and the two must agree.
    EXPECT_EQ(crawl->PlayerHukarSig, p.crouch);
    EXPECT_FLOAT_EQ(head->transform().localPosition().y, p.headY);
    EXPECT_FLOAT_EQ(fps->gameObject().getComponent<engine::CharacterController>()->height, p.crouch ? 1.8f : 2.76f);
}
}  // namespace

TEST(CrouchButton, PressesToggleAndStandUpForcesStanding) {
    testing_support::TestWorld t;
    // Registered before the load, because the scene refers to both textures by name.
    for (const char* n : {"stand", "crouch"})
        t.assets.put<engine::Texture>(n, std::make_shared<engine::Texture>(engine::Texture{n, {}, {}}));
    auto errors = t.load(kScene);
    // The message is evaluated only on failure, when the list has an entry, so errors[0] never
    // reads an empty list.
    ASSERT_TRUE(errors.empty()) << errors[0];
    t.step();
    auto* fps = t.find("Player")->getComponent<FirstPersonController>();
    auto* crawl = t.find("CrouchButton")->getComponent<CrouchButton>();
    auto* head = t.path("Player/Head");
    // Crouching lowers the head by 0.77, from 0.786 to 0.016.
    const Posture standing{5, 4, 5, false, 0.786f}, crouching{1, 1, 1, true, 0.016f};

    // Whatever another writer left in the speeds (a freeze, say), two presses give 5/4/5.
    fps->forwardSpeed = fps->backwardSpeed = fps->sidestepSpeed = 0;
    // The button's click reaches the toggle through the listener added at start.
    t.world->input().clickObject("CrouchButton");
    t.step();
    expectPosture(fps, crawl, head, crouching);
    t.world->input().clickObject("CrouchButton");
    t.step();
    expectPosture(fps, crawl, head, standing);

    // From standing this toggle crouches, which gives standUp a posture to undo.
    crawl->OnButtonClick();
    crawl->standUp();
    expectPosture(fps, crawl, head, standing);
    // Standing up while standing rewrites the standing posture.
    crawl->standUp();
    expectPosture(fps, crawl, head, standing);
}
