// The class registry: names written once, families of one class, and what it tells the wiring
// check about each field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/ui/elements.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace wiring {

class Target : public Component {};

// One field of each kind.
class Wired : public Component {
public:
    float speed = 1;
    Ref<GameObject> holder;
    Ref<Target> target;
    Ref<Target> spare;
    std::vector<Ref<Target>> targets;
    AssetRef<AudioClip> sound;
    std::vector<AssetRef<AudioClip>> steps;
    MethodRef onDone;
    UiEvent<> onClick;
    int pings = 0;
    void ping() { ++pings; }

    static void describe(ClassInfo<Wired>& c) {
        FIELD(c, speed);
        FIELD(c, holder);
        FIELD(c, target);
        FIELD(c, spare).optional();
        FIELD(c, targets);
        FIELD(c, sound);
        FIELD(c, steps);
        FIELD(c, onDone);
        FIELD(c, onClick);
        c.field("renamed", &Wired::speed);
        METHOD(c, ping);
    }
};

// A family: one implementation, each class name with its own set-up and fields.
class Prop : public Component {
public:
    int kind = 0;
    Ref<GameObject> a;
    Ref<GameObject> b;
    static void describe(ClassInfo<Prop>& family) {
        FIELD(family.configuration("PropOne", [](Prop& p) { p.kind = 1; }), a);
        auto& two = family.configuration("PropTwo", [](Prop& p) { p.kind = 2; });
        FIELD(two, a);
        FIELD(two, b).optional();
    }
};

}  // namespace wiring

namespace {

struct RegistryFixture : ::testing::Test {
    TestWorld t{false};
    RegistryFixture() {
        t.registry.add<wiring::Target>();
        t.registry.add<wiring::Wired>();
        t.registry.add<wiring::Prop>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = "step";
        t.assets.put<AudioClip>("step", clip);
    }
    const FieldInfo& field(const char* name) {
        const FieldInfo* f = t.registry.find("Wired")->field(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
};

}  // namespace

TEST_F(RegistryFixture, ClassesAreRegisteredUnderTheirOwnNameAndFamiliesUnderTheirConfigurations) {
    EXPECT_NE(t.registry.find("Wired"), nullptr);
    EXPECT_EQ(t.registry.find("Wired")->type(), typeid(wiring::Wired));
    EXPECT_EQ(t.registry.find("Prop"), nullptr);  // a family is only its configurations
    ASSERT_NE(t.registry.find("PropOne"), nullptr);
    ASSERT_NE(t.registry.find("PropTwo"), nullptr);
    EXPECT_EQ(t.registry.find(typeid(wiring::Prop)), t.registry.find("PropOne"));

    auto one = t.registry.find("PropOne")->create();
    auto two = t.registry.find("PropTwo")->create();
    EXPECT_EQ(static_cast<wiring::Prop&>(*one).kind, 1);
    EXPECT_EQ(static_cast<wiring::Prop&>(*two).kind, 2);
    EXPECT_EQ(t.registry.find("PropOne")->field("b"), nullptr);
    EXPECT_NE(t.registry.find("PropTwo")->field("b"), nullptr);

    // The field macro names the field after the member; another name is written out.
    EXPECT_NE(field("speed").type, nullptr);
    EXPECT_EQ(field("renamed").type, field("speed").type);
    EXPECT_NE(t.registry.find("Wired")->method("ping"), nullptr);
}

TEST_F(RegistryFixture, EachFieldTellsItsKindTheClassItRefersToAndTheAssetKind) {
    struct Case {
        const char* field;
        FieldKind kind;
        FieldKind entry;
        std::string_view refersTo;
        const char* assetKind;
    } cases[] = {
        {"speed", FieldKind::Value, FieldKind::Value, "", nullptr},
        {"holder", FieldKind::Object, FieldKind::Object, "GameObject", nullptr},
        {"target", FieldKind::Component, FieldKind::Component, "Target", nullptr},
        {"targets", FieldKind::List, FieldKind::Component, "Target", nullptr},
        {"sound", FieldKind::Asset, FieldKind::Asset, "", "sound"},
        {"steps", FieldKind::List, FieldKind::Asset, "", "sound"},
        {"onDone", FieldKind::Handler, FieldKind::Handler, "", nullptr},
        {"onClick", FieldKind::List, FieldKind::Handler, "", nullptr},
    };
    for (const Case& c : cases) {
        const FieldInfo& f = field(c.field);
        EXPECT_EQ(f.kind(), c.kind) << c.field;
        EXPECT_EQ(f.entryKind(), c.entry) << c.field;
        EXPECT_EQ(f.referenceClassName(), c.refersTo) << c.field;
        if (c.assetKind)
            EXPECT_STREQ(f.assetKind(), c.assetKind) << c.field;
        else
            EXPECT_EQ(f.assetKind(), nullptr) << c.field;
    }
    EXPECT_EQ(*field("target").referenceClass(), typeid(wiring::Target));
    // Required is the default; the class marks what it can do without, once.
    EXPECT_FALSE(field("target").optional);
    EXPECT_TRUE(field("spare").optional);
    EXPECT_TRUE(t.registry.find("PropTwo")->field("b")->optional);
}

TEST_F(RegistryFixture, EmptyReferencesAssetsAndHandlersAreSeenOnEachComponent) {
    auto errors = t.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Target"}]},
        {"name": "Bare", "components": [{"type": "Wired"}]},
        {"name": "Full", "components": [{"type": "Wired", "holder": "T", "target": "T", "targets": ["T", "T"],
                                          "sound": "step", "steps": ["step"], "onDone": {"object": "T2", "method": "ping"},
                                          "onClick": [{"object": "T2", "method": "ping"}]}]},
        {"name": "T2", "components": [{"type": "Wired"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    const Component* bare = t.find("Bare")->getComponent<wiring::Wired>();
    auto* full = t.find("Full")->getComponent<wiring::Wired>();
    for (const char* name : {"holder", "target", "targets", "sound", "steps", "onDone", "onClick"}) {
        EXPECT_TRUE(field(name).isEmpty(bare)) << name;
        EXPECT_FALSE(field(name).isEmpty(full)) << name;
    }
    EXPECT_FALSE(field("speed").isEmpty(bare));
    EXPECT_EQ(field("sound").assetNames(full), std::vector<std::string>{"step"});
    EXPECT_EQ(field("steps").assetNames(full), std::vector<std::string>{"step"});
    EXPECT_EQ(field("targets").emptyEntries(full), 0u);

    // A reference whose target is destroyed reads as empty, in a list too.
    t.world->destroy(t.find("T"));
    t.step();
    EXPECT_TRUE(field("target").isEmpty(full));
    EXPECT_FALSE(field("targets").isEmpty(full));
    EXPECT_EQ(field("targets").emptyEntries(full), 2u);
}

TEST_F(RegistryFixture, FieldsWriteAndCopyThroughTheirDescriptors) {
    auto errors = t.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Target"}]},
        {"name": "W", "components": [{"type": "Wired", "speed": 3, "target": "W/Own", "holder": "T", "sound": "step",
                                       "onClick": [{"object": "W", "method": "ping", "arg": 2}]}],
         "children": [{"name": "Own", "components": [{"type": "Target"}]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* w = t.find("W")->getComponent<wiring::Wired>();
    EXPECT_EQ(field("speed").write(w), 3.0);
    EXPECT_EQ(field("target").write(w), "W/Own");
    EXPECT_EQ(field("sound").write(w), "step");
    EXPECT_EQ(field("spare").write(w), nullptr);
    EXPECT_EQ(field("onClick").write(w), nlohmann::json::parse(R"([{"object": "W", "method": "ping"}])"));

    // A copy's references into the copied subtree point into the copy; others stay.
    GameObject* copy = t.world->instantiate(*t.find("W"));
    auto* c = copy->getComponent<wiring::Wired>();
    EXPECT_EQ(c->speed, 3);
    EXPECT_EQ(c->target.get(), copy->transform().find("Own")->gameObject().getComponent<wiring::Target>());
    EXPECT_EQ(c->holder.get(), t.find("T"));
    EXPECT_EQ(c->sound.name, "step");
    ASSERT_EQ(c->onClick.calls.size(), 1u);
    EXPECT_EQ(c->onClick.calls[0].object.get(), copy);
}

TEST(Registry, OptionalMarksOnlyTheReferenceJustRegistered) {
    struct Plain : Component {
        float f = 0;
        void go() {}
    };
    Registry r;
    auto& c = r.add<Plain>("Plain");
    EXPECT_THROW(c.optional(), std::logic_error);  // nothing registered yet
    c.field("f", &Plain::f);
    EXPECT_THROW(c.optional(), std::logic_error);  // a plain value is always there
    c.method("go", &Plain::go);
    EXPECT_THROW(c.optional(), std::logic_error);  // a method is not a field
}

TEST(Registry, TheUnqualifiedClassNameIsTheSceneName) {
    EXPECT_EQ(detail::className<wiring::Wired>(), "Wired");
    EXPECT_EQ(detail::className<GameObject>(), "GameObject");
    EXPECT_EQ(detail::className<int>(), "int");
}
