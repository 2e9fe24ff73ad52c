// Scene files: fields by type, references, templates, and the messages for bad files.

#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// One member for each kind of value a scene file can give a component. ping and its counter let a
// test see that a handler really reached its target.
class Fields : public Component {
public:
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec3 v{0};
    Color c;
    Rect r;
    Ref<GameObject> obj;
    Ref<Transform> xf;
    Ref<Fields> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<float> numbers;
    MethodRef handler;
    int pings = 0;
    void ping() { ++pings; }
};

// Registers the class before any test loads a scene, since the loader looks up component types,
// fields and methods by these names.
struct LoaderFixture : ::testing::Test {
    TestWorld t{false};
    LoaderFixture() {
        t.registry.add<Fields>("Fields")
            .field("b", &Fields::b)
            .field("i", &Fields::i)
            .field("f", &Fields::f)
            .field("s", &Fields::s)
            .field("v", &Fields::v)
            .field("c", &Fields::c)
            .field("r", &Fields::r)
            .field("obj", &Fields::obj)
            .field("xf", &Fields::xf)
            .field("peer", &Fields::peer)
            .field("list", &Fields::list)
            .field("numbers", &Fields::numbers)
            .field("handler", &Fields::handler)
            .method("ping", &Fields::ping);
    }
};

}  // namespace

TEST_F(LoaderFixture, EveryFieldKindReads) {
    // A comes before B in the file yet refers to B and to B's child, so references must work
    // regardless of the order of objects.
    auto errors = t.load(R"({"objects": [
        {"name": "A", "tag": "golv", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Fields", "b": true, "i": 7, "f": 2.5, "s": "hi", "v": [1, 2, 3],
                         "c": "#ff000080", "r": [1, 2, 3, 4], "obj": "B/Leaf", "xf": "B", "peer": "B",
                         "list": ["A", "B"], "numbers": [1, 2.5], "handler": {"object": "B", "method": "ping"}}]},
        {"name": "B", "components": [{"type": "Fields", "enabled": false}], "children": [{"name": "Leaf"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* a = t.find("A")->getComponent<Fields>();
    EXPECT_TRUE(a->b);
    EXPECT_EQ(a->i, 7);
    EXPECT_FLOAT_EQ(a->f, 2.5f);
    EXPECT_EQ(a->s, "hi");
    EXPECT_EQ(a->v, Vec3(1, 2, 3));
    // The last two hex digits are alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(a->c.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(a->r, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(a->obj.get(), t.path("B/Leaf"));
    // The scene names just an object in both cases; the field's type decides whether its transform
    // or its Fields component is taken.
    EXPECT_EQ(a->xf.get(), &t.find("B")->transform());
    EXPECT_EQ(a->peer.get(), t.find("B")->getComponent<Fields>());
    EXPECT_EQ(a->list.size(), 2u);
    EXPECT_EQ(a->numbers[1], 2.5f);
    EXPECT_FALSE(t.find("B")->getComponent<Fields>()->enabled());
    EXPECT_EQ(t.find("A")->layer(), 8);
    EXPECT_EQ(t.find("A")->tag(), "golv");
    // B's component was loaded disabled, and the handler must still reach it.
    EXPECT_TRUE(a->handler.invoke());
    EXPECT_EQ(t.find("B")->getComponent<Fields>()->pings, 1);
}

// Messages go from the outside in: file, object path, class and field, then the problem. A nested
// object is given by its full path, as in A/K, and faults of the file as a whole name the file
// alone.
TEST_F(LoaderFixture, BadFilesAreRejectedWithMessagesNamingFileObjectAndField) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "test.json: A: unknown class \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "zz": 1}]}]})",
         "test.json: A: Fields.zz: unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "i": "x"}]}]})",
         "test.json: A: Fields.i: expected an integer"},
        {R"({"objects": [{"name": "A", "children": [{"name": "K", "components": [{"type": "Fields", "obj": "Missing"}]}]}]})",
         "test.json: A/K: Fields.obj: no object \"Missing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "handler": {"object": "A", "method": "nope"}}]}]})",
         "test.json: A: Fields.handler: object \"A\" has no method \"nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "v": [1, 2]}]}]})",
         "test.json: A: Fields.v: expected [x, y, z]"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "test.json: A: layer must be 0 to 31"},
        {R"({"objects": [{"name": "A", "wings": 2}]})", "test.json: A: unknown key \"wings\""},
        {R"({"objects": [{"name": "A", "template": "Ghost"}]})", "test.json: A: unknown template \"Ghost\""},
        {R"({"objects": 5})", "test.json: objects must be a list"},
        {R"([1, 2])", "test.json: a scene file must be a JSON object"},
        {R"({"objects": [{"name": "A",)", "test.json: not valid JSON (line 1)"},
    };
    // Each row gets its own world, so the object count at the end reflects that row alone.
    for (auto& c : cases) {
        TestWorld fresh{false};
        fresh.registry.add<Fields>("Fields")
            .field("i", &Fields::i)
            .field("v", &Fields::v)
            .field("obj", &Fields::obj)
            .field("handler", &Fields::handler)
            .method("ping", &Fields::ping);
        auto errors = fresh.load(c.json);
        ASSERT_FALSE(errors.empty()) << c.json;
        // The whole text is compared, but only for the first error; a row may produce more.
        EXPECT_EQ(errors.front(), c.message) << c.json;
        // Nothing of a rejected load stays behind.
        fresh.world->flushDestroysNow();
        EXPECT_EQ(fresh.world->objectCount(), 0u) << c.json;
    }
}

TEST_F(LoaderFixture, TemplateInstancesAndModify) {
    // The template's reference "Leaf" is written relative to the template itself, and the instance
    // overrides the tag, position and one field.
    auto errors = t.load(R"({
        "templates": [{"name": "Door", "tag": "innerdoorClosed", "components": [{"type": "Fields", "i": 1, "obj": "Leaf"}],
                       "children": [{"name": "Leaf"}]}],
        "objects": [{"name": "Door1", "template": "Door", "tag": "innerdoorLocked", "position": [3, 0, 0],
                     "modify": [{"type": "Fields", "i": 5}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameObject* d = t.find("Door1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tag(), "innerdoorLocked");
    auto* f = d->getComponent<Fields>();
    // The modify entry changes the component the template made, from 1 to 5, and leaves its other
    // fields as they were.
    EXPECT_EQ(f->i, 5);
    // The reference must lead to this instance's own Leaf, not to the one in the template.
    EXPECT_EQ(f->obj.get(), t.path("Door1/Leaf"));
}

// The text is built as valid JSON, every opened level being closed again, so the error can only
// come from the depth of 100 and not from the syntax.
TEST_F(LoaderFixture, DeepNestingIsAnErrorNotACrash) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < 100; ++i) json += R"({"name": "n", "children": [)";
    for (int i = 0; i < 100; ++i) json += "]}";
    json += "]}";
    auto errors = t.load(json);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("nested too deep"), std::string::npos);
}

// Both files go into one call, and the second adds a tag, a component and a child to the object
// made by the first.
TEST_F(LoaderFixture, AFileExtendsAnObjectOfAnotherFile) {
    engine::SceneFile a{"a.json", nlohmann::json::parse(R"({"objects": [{"name": "GameController"}]})")};
    // The new component refers to Extra, a child that the same entry adds, so the reference has to
    // be resolved after the children exist.
    engine::SceneFile b{"b.json", nlohmann::json::parse(R"({"extend": [{"path": "GameController", "tag": "gc",
        "components": [{"type": "Fields", "i": 3, "obj": "GameController/Extra"}],
        "children": [{"name": "Extra"}]}]})")};
    auto errors = engine::loadSceneFiles(*t.world, {a, b}, &t.assets, t.layers);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* f = t.find("GameController")->getComponent<Fields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->i, 3);
    EXPECT_EQ(f->obj.get(), t.path("GameController/Extra"));
    EXPECT_EQ(t.find("GameController")->tag(), "gc");
    engine::SceneFile c{"c.json", nlohmann::json::parse(R"({"extend": [{"path": "Nowhere", "components": []}]})")};
    // A separate world, so nothing loaded above can serve as the object to extend.
    TestWorld fresh{false};
    errors = engine::loadSceneFiles(*fresh.world, {c}, &fresh.assets, fresh.layers);
    ASSERT_FALSE(errors.empty());
    // The message names the file holding the extend entry and the path it asked for.
    EXPECT_EQ(errors.front(), "c.json: Nowhere: no object to extend");
}
