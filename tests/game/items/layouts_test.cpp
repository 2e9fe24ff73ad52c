// The item layouts and random places in the house: the stored "randomNR" picks the layout whose
// places are switched on (and stores the next), the world's seed picks the layout of a first
// game and the random places, and every item of every layout stands on something and is walked
// to and picked up by the player.

#include <unistd.h>

#include <functional>
#include <map>
#include <set>

#include "engine/scene/field_type.h"
#include "engine/services/settings.h"
#include "tests/game/items/house_items.h"

using namespace items_test;

namespace {

const int kPlaces[] = {8, 6, 6, 7, 7};

// The loose items under a layout's places.
std::vector<engine::GameObject*> itemsOf(House& h, int layout) {
    std::vector<engine::GameObject*> out;
    for (int k = 1; k <= kPlaces[layout - 1]; ++k) {
        std::string place = "ItemLayouts/Layout" + std::to_string(layout) + "/Layout" + std::to_string(layout) +
                            "Item" + std::to_string(k);
        engine::GameObject* p = h.w().findPath(place);
        EXPECT_NE(p, nullptr) << place;
        if (!p) continue;
        EXPECT_FALSE(p->children().empty()) << place << " holds nothing";
        for (engine::GameObject* c : p->children()) out.push_back(c);
    }
    return out;
}

bool placeOn(House& h, int layout, int k) {
    std::string place =
        "ItemLayouts/Layout" + std::to_string(layout) + "/Layout" + std::to_string(layout) + "Item" + std::to_string(k);
    return h.w().findPath(place)->activeSelf();
}

// What the player has in hand, by the flag's name ("" for nothing).
std::string inHand(House& h) {
    std::string held;
    for (const auto& f : static_cast<const engine::ClassInfoBase*>(h.inventory()->classInfo())->fields())
        if (f.name.rfind("have", 0) == 0 && f.write(h.inventory()) == true) held += f.name;
    return held;
}

}  // namespace

struct Layouts : ::testing::TestWithParam<int> {};

TEST_P(Layouts, EveryItemStandsOnSomethingAndIsWalkedToAndPickedUp) {
    const int n = GetParam();
    House h(n);
    EXPECT_EQ(h.w().settings().getInt("randomNR"), n % 5 + 1) << "the next game's layout is stored";
    for (int other = 1; other <= 5; ++other)
        for (int k = 1; k <= kPlaces[other - 1]; ++k) EXPECT_EQ(placeOn(h, other, k), other == n) << other << "/" << k;

    auto items = itemsOf(h, n);
    ASSERT_EQ(items.size(), 10u);
    auto* physics = h.w().system<engine::PhysicsWorld>();
    for (engine::GameObject* item : items) {
        SCOPED_TRACE(item->path());
        // It stands: right under its bottom face there is a surface, and it does not move.
        engine::Vec3 mn, mx;
        item->getComponent<engine::Collider>()->bounds(mn, mx);
        engine::Vec3 above{(mn.x + mx.x) / 2, mx.y + 0.5f, (mn.z + mx.z) / 2};
        const engine::RaycastHit* under = nullptr;
        auto hits = physics->raycastAll(above, {0, -1, 0}, 3.0f);
        for (auto& hit : hits)
            if (hit.object != item) {
                under = &hit;
                break;
            }
        ASSERT_NE(under, nullptr) << "nothing under it";
        EXPECT_NEAR(under->point.y, mn.y, 0.02f) << "it stands on " << under->object->path();
    }
    // Each is taken in turn; every pick-up leaves the item before it at the player's feet.
    std::set<std::string> taken;
    for (engine::GameObject* item : items) {
        std::string name = item->name(), tag = item->tag();
        SCOPED_TRACE(name);
        ASSERT_TRUE(h.walkTo(*item)) << h.failure;
        ASSERT_TRUE(h.lookAt(*item)) << h.failure;
        h.step();
        ASSERT_TRUE(h.shown("HUD/PickUpButton"));
        h.click("HUD/PickUpButton");
        h.step();
        std::string held = inHand(h);
        EXPECT_FALSE(held.empty());
        EXPECT_FALSE(taken.count(held)) << held << " twice";
        taken.insert(held);
    }
    EXPECT_EQ(taken.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(House, Layouts, ::testing::Range(1, 6),
                         [](const auto& info) { return "Layout" + std::to_string(info.param); });

TEST(Layouts, TheSeedPicksTheFirstGamesLayoutAndTheRandomPlaces) {
    // An empty store: the set-up draws a layout and stores it; the same seed draws the same.
    auto start = [](uint64_t seed) {
        std::string settings = ::testing::TempDir() + std::to_string(::getpid()) + "-items-seed.json";
        std::filesystem::remove(settings);
        app::Runtime rt;
        std::string error;
        EXPECT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, seed, settings, error)) << error;
        EXPECT_TRUE(rt.world->loadSceneNow("Scene"));
        rt.world->step(1.0f / 60.0f);
        std::vector<int> drawn = {rt.world->settings().getInt("randomNR")};
        for (const char* holder : {"DunkPlace", "KeyPlace", "KofotPlace"}) {
            engine::GameObject* h = rt.world->find(holder);
            int active = 0, on = 0;
            for (size_t k = 0; k < h->children().size(); ++k)
                if (h->children()[k]->activeSelf()) ++active, on = static_cast<int>(k) + 1;
            EXPECT_EQ(active, 1) << holder << ": exactly one place";
            drawn.push_back(on);
        }
        return drawn;
    };
    std::map<int, std::set<int>> seen;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        auto a = start(seed);
        EXPECT_EQ(a, start(seed)) << "seed " << seed;
        for (size_t i = 0; i < a.size(); ++i) seen[static_cast<int>(i)].insert(a[i]);
    }
    EXPECT_EQ(seen[0], (std::set<int>{1, 2, 3, 4, 5})) << "the layouts";
    EXPECT_EQ(seen[1], (std::set<int>{1, 2, 3, 4})) << "the can";
    EXPECT_EQ(seen[2], (std::set<int>{1, 2, 3})) << "the key";
    EXPECT_EQ(seen[3], (std::set<int>{1, 2, 3})) << "the crowbar";
}

namespace {
void everyObject(engine::GameObject& o, const std::function<void(engine::GameObject&)>& fn) {
    fn(o);
    for (engine::GameObject* c : o.children()) everyObject(*c, fn);
}
}  // namespace

TEST(HouseItems, EveryItemAndEveryPlaceToUseOneIsInTheHouseWithItsModelAndCopy) {
    House h(2);
    std::map<std::string, int> tagged;  // objects with a collider, active or not, by tag
    for (engine::GameObject* root : h.w().roots())
        everyObject(*root, [&](engine::GameObject& o) {
            if (o.getComponent<engine::Collider>()) ++tagged[o.tag()];
        });
    const char* items[] = {"avbitare",      "hammer",      "vas",          "vas2",         "safekey",
                           "exitkey",       "hanglockkey", "dpadlockCode", "armborst",     "arrow",
                           "weaponkey",     "screwdriver", "plankawalk",   "battery",      "tb1",
                           "tb2",           "tb3",         "tb4",          "playhousekey", "melon",
                           "teddy",         "kugg1",       "kugg2",        "message",      "brunnsvevpickup",
                           "shotgun",       "ammo",        "shotgunp1",    "shotgunp2",    "shotgunp3",
                           "carkey",        "topplock",    "carbattery",   "gascan",       "wrench",
                           "sparkplug",     "meat",        "specialkey",   "book",         "pepperspray",
                           "remotecontrol", "birdseed",    "freezetrap"};
    const char* places[] = {"bluekabel",      "bluekabelcellar",  "bluekabelvind",   "planka",
                            "plankavind",     "exitdoor",         "hanglock",        "hanglockgarage",
                            "phpadlock",      "dpadlock",         "batteryholder",   "safedoor",
                            "vapenskopdoor",  "tavelbitar",       "screw1",          "screw2",
                            "camera",         "giljocutarea",     "stortkugg",       "brunn",
                            "screwout1",      "screwout2",        "screwout3",       "screwout4",
                            "topplocksskruv", "topplockPlace",    "carbatteryPlace", "fueltankPlace",
                            "sparkplugPlace", "platevind",        "vind2lock",       "bookplace",
                            "spak",           "lockmotor",        "remoteLock",      "birdseedplate",
                            "sprint1",        "prisondoorlocked", "sprint2"};
    std::string missing;
    for (const char* tag : items)
        if (!tagged[tag]) missing += std::string(" ") + tag;
    // The shotgun lies assembled only once its parts are on the table, and the cell door is
    // "prisondoorlocked" only while it is shut: both are in the house under other tags first.
    for (const char* tag : places)
        if (!tagged[tag] && std::string(tag) != "prisondoorlocked") missing += std::string(" ") + tag;
    EXPECT_EQ(missing, "") << "not in the house";
    EXPECT_EQ(tagged["topplocksskruv"], 6) << "the six bolts of the cylinder head";

    // Every held model and every drop's template is wired, and a template carries its item's tag.
    game::InteractionRay* ray = h.ray();
    game::InventoryController* inv = h.inventory();
    ASSERT_NE(ray, nullptr);
    for (const auto& f : static_cast<const engine::ClassInfoBase*>(inv->classInfo())->fields()) {
        if (f.kind() != engine::FieldKind::Object && f.kind() != engine::FieldKind::Component) continue;
        EXPECT_FALSE(f.write(inv).is_null()) << "InventoryController." << f.name << " is empty";
    }
    const std::pair<const char*, const char*> copies[] = {
        {"newHammare", "hammer"}, {"newteddy", "teddy"}, {"newArrow", "arrow"}, {"newfreezeTrap", "freezetrap"}};
    for (auto [copy, tag] : copies) {
        auto name = inv->classInfo()->field(copy)->write(inv);
        engine::GameObject* t = name.is_string() ? h.w().findTemplate(name.get<std::string>()) : nullptr;
        ASSERT_NE(t, nullptr) << copy << ": " << name;
        EXPECT_EQ(t->tag(), tag) << copy;
    }
    std::string emptyRay;
    for (const auto& f : static_cast<const engine::ClassInfoBase*>(ray->classInfo())->fields())
        if ((f.kind() == engine::FieldKind::Object || f.kind() == engine::FieldKind::Component ||
             f.kind() == engine::FieldKind::Asset) &&
            f.write(ray).is_null())
            emptyRay += " " + f.name;
    EXPECT_EQ(emptyRay, "");
}

TEST(HouseItems, EveryDroppedCopyIsPickedUpAgainAsItsOwnItem) {
    // A drop leaves a copy of the item's template at the drop point: in the house each copy must
    // carry its own item's tag where the ray sees it, or what was dropped could never be taken
    // again, or would come up as another item. Each copy is put in the ray's way and taken.
    House h(1);
    ASSERT_TRUE(h.walkTo(*h.w().find("Hammer"))) << h.failure;
    engine::Vec3 feet = h.player()->transform().position();
    ASSERT_TRUE(h.lookAtPoint({4.5f, 1.5f, feet.z})) << h.failure;
    game::InventoryController* inv = h.inventory();
    engine::GameObject* eye = h.ray()->SeeRay.get();
    ASSERT_NE(eye, nullptr);
    int copies = 0;
    for (const auto& f : static_cast<const engine::ClassInfoBase*>(inv->classInfo())->fields()) {
        if (f.name.rfind("new", 0) != 0) continue;
        SCOPED_TRACE(f.name);
        auto name = f.write(inv);
        engine::GameObject* t = name.is_string() ? h.w().findTemplate(name.get<std::string>()) : nullptr;
        ASSERT_NE(t, nullptr);
        engine::Transform& from = eye->transform();
        h.w().instantiate(*t, from.position() + from.forward() * 1.2f, engine::Quat(1, 0, 0, 0));
        h.step();
        ASSERT_TRUE(h.shown("HUD/PickUpButton"));
        h.click("HUD/PickUpButton");
        h.step();
        // The dart goes onto the crossbow picked up just before it.
        std::string flag = "have" + f.name.substr(3);
        EXPECT_EQ(inHand(h), flag == "haveArrow" ? "havearmborsthaveArrow" : flag);
        ++copies;
        h.step(60);  // what the pick-up dropped lands out of the ray's way
    }
    EXPECT_EQ(copies, 42) << "every item but the shell, which is never dropped, and the dart";
}
