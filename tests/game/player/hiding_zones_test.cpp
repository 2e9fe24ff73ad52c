// The zone around the car in the garage of the house as shipped: the get-in-car button shows
// while the player stands beside the car, stays up while the player sits in it, and goes when the
// player walks away after getting out; and it never covers, nor is covered by, another button
// that can show at the same time, beside the car or in it.

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/escape/CarSeatButton.h"
#include "tests/game/items/house_items.h"

using namespace items_test;

namespace {

constexpr const char* kCarButton = "HUD/CarButton";

TEST(CarGetInZone, TheGetInButtonShowsBesideTheCarStaysInItAndGoesWhenThePlayerWalksAway) {
    House h(1);
    auto* seat = h.w().findPath(kCarButton)->getComponent<game::CarSeatButton>();
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(h.shown(kCarButton)) << "not in the bedroom";

    ASSERT_TRUE(h.walkToPoint({16.9f, 0, 5.5f})) << "just inside the garage door";
    EXPECT_FALSE(h.shown(kCarButton)) << "the car is still a stride away";
    ASSERT_TRUE(h.walkToPoint({17.6f, 0, 4.4f}));
    EXPECT_TRUE(h.shown(kCarButton)) << "beside the driver's door";

    h.click(kCarButton);
    EXPECT_TRUE(seat->PlayerHiding);
    EXPECT_FALSE(h.player()) << "the player sits in the car";
    h.step(30);
    EXPECT_TRUE(h.shown(kCarButton)) << "the button stays for getting out";

    h.click(kCarButton);
    ASSERT_TRUE(h.player());
    EXPECT_FALSE(seat->PlayerHiding);
    h.step(5);
    EXPECT_TRUE(h.shown(kCarButton)) << "out of the car, still beside it";

    ASSERT_TRUE(h.walkToPoint({14.0f, 0, 5.0f})) << "back in the kitchen";
    EXPECT_FALSE(h.shown(kCarButton));
}

TEST(CarGetInZone, TheGetInButtonSitsClearOfEveryButtonShownWithIt) {
    House h(1);
    // Beside the car the prompts of the item and use rays, the fuel filler and the player's own
    // buttons can show with it; in the car its drive buttons.
    const char* beside[] = {"HUD/PickUpButton", "HUD/OpenDoorButton", "HUD/FillFuelButton",
                            "HUD/DropButtonHolder/DropObjectButton", "HUD/CrouchButtonParent/PlayerHukarSigButton"};
    const char* inCar[] = {"HUD/StartCarButton", "HUD/ForwardCarButton", "HUD/ReverseCarButton"};
    for (auto [w, hgt] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
        h.w().input().setScreenSize(w, hgt);
        h.step();
        engine::Rect car = engine::screenRect(*h.w().findPath(kCarButton));
        auto clear = [&](const char* path) {
            engine::Rect r = engine::screenRect(*h.w().findPath(path));
            return r.x >= car.x + car.width || car.x >= r.x + r.width || r.y >= car.y + car.height ||
                   car.y >= r.y + r.height;
        };
        for (const char* p : beside) EXPECT_TRUE(clear(p)) << p << " at " << w << "x" << hgt;
        for (const char* p : inCar) EXPECT_TRUE(clear(p)) << p << " at " << w << "x" << hgt;
    }
}

}  // namespace
