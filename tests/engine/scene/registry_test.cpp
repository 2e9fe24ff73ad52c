// The class registry: names written once, families of one class, what it tells the wiring check
// about each field, and the marks a class makes at registration (clips it plays, keys no
// behaviour reads, stand-ins).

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
    std::vector<Ref<GameObject>> holders;
    AssetRef<AudioClip> sound;
    std::vector<AssetRef<AudioClip>> steps;
    MethodRef onDone;
    UiEvent<> onClick;
    int pings = 0;
    void ping() { ++pings; }

    static void describe(ClassInfo<Wired>& c) {
        FIELD(c, speed);
        FIELD(c, holder).plays({"Walk", "idle"}).plays({"idle", "Look"});
        FIELD(c, target);
        FIELD(c, spare).optional();
        FIELD(c, targets);
        FIELD(c, holders).plays({"Open"});
        c.sceneKey("number").sceneKey("note");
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
        auto& two = family.configuration("PropTwo", [](Prop& p) { p.kind = 2; }).standIn("the second prop");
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
        t.registry.add<wiring::Prop>().standIn("the props");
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

TEST_F(RegistryFixture, AFieldKeepsTheClipsPlayedOnWhatItNamesOnceEach) {
    EXPECT_EQ(field("holder").clips, (std::vector<std::string>{"Walk", "idle", "Look"}));
    EXPECT_EQ(field("holders").clips, std::vector<std::string>{"Open"});
    EXPECT_TRUE(field("target").clips.empty());

    // What the check asks those clips of: the objects named, a list's entries each, empty ones left out.
    auto errors = t.load(R"({"objects": [
        {"name": "T", "components": [{"type": "Target"}]},
        {"name": "U"},
        {"name": "W", "components": [{"type": "Wired", "holder": "U", "target": "T", "holders": ["T", null, "U"]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    const Component* w = t.find("W")->getComponent<wiring::Wired>();
    EXPECT_EQ(field("holder").referredObjects(w), std::vector<GameObject*>{t.find("U")});
    EXPECT_EQ(field("target").referredObjects(w), std::vector<GameObject*>{t.find("T")});
    EXPECT_EQ(field("holders").referredObjects(w), (std::vector<GameObject*>{t.find("T"), t.find("U")}));
    EXPECT_TRUE(field("speed").referredObjects(w).empty());
    EXPECT_TRUE(field("spare").referredObjects(w).empty());
}

TEST_F(RegistryFixture, ADeclaredSceneKeyIsTakenAndDroppedAndAnUndeclaredOneRefused) {
    // Any value, in a scene object, a template and a modify entry; nothing of it is kept.
    auto errors = t.load(R"({"templates": [{"name": "Tpl", "components": [{"type": "Wired", "number": 7}]}],
      "objects": [
        {"name": "W", "components": [{"type": "Wired", "speed": 2, "number": {"any": [1, "thing"]}, "note": null}]},
        {"name": "C", "template": "Tpl", "modify": [{"type": "Wired", "number": "eight"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(t.find("W")->getComponent<wiring::Wired>()->speed, 2);
    const auto* info = t.registry.find("Wired");
    EXPECT_EQ(info->field("number"), nullptr);  // so the copier, the trace and the check never see it
    EXPECT_EQ(info->sceneKeys(), (std::vector<std::string>{"number", "note"}));
    EXPECT_NE(t.world->instantiate(*t.world->findTemplate("Tpl")), nullptr);

    // A misspelt key, and a key another class declares, are still refused.
    errors = t.load(
        R"({"objects": [{"name": "X", "components": [{"type": "Wired", "numbr": 1}, {"type": "Target", "number": 1}]}]})");
    EXPECT_EQ(errors, (std::vector<std::string>{"test.json: X: Wired.numbr: unknown field",
                                                "test.json: X: Target.number: unknown field"}));
}

TEST_F(RegistryFixture, StandInsAreMarkedByClassAndAFamilyMarksItsConfigurations) {
    EXPECT_FALSE(t.registry.find("Wired")->isStandIn());
    EXPECT_EQ(t.registry.find("Wired")->waitsFor(), "");
    // The family's mark reaches the configuration without one of its own.
    EXPECT_EQ(t.registry.find("PropOne")->waitsFor(), "the props");
    EXPECT_EQ(t.registry.find("PropTwo")->waitsFor(), "the second prop");

    // Of this file's classes (the world registers the game's too), the configurations carry the
    // marks: a family itself is no scene class.
    std::vector<std::string> marked;
    for (const ClassInfoBase* c : t.registry.classes())
        if (c->isStandIn() && (c->type() == typeid(wiring::Prop) || c->type() == typeid(wiring::Wired) ||
                               c->type() == typeid(wiring::Target)))
            marked.push_back(c->name());
    EXPECT_EQ(marked, (std::vector<std::string>{"PropOne", "PropTwo"}));
}

TEST(Registry, EachMarkRefusesWhatItCannotMean) {
    struct Plain : Component {
        float f = 0;
        Ref<GameObject> o;
        void go() {}
    };
    Registry r;
    auto& c = r.add<Plain>("Plain");
    EXPECT_THROW(c.optional(), std::logic_error);  // nothing registered yet
    EXPECT_THROW(c.plays({"Walk"}), std::logic_error);
    c.field("f", &Plain::f);
    EXPECT_THROW(c.optional(), std::logic_error);       // a plain value is always there
    EXPECT_THROW(c.plays({"Walk"}), std::logic_error);  // and names no object to play on
    c.field("o", &Plain::o);
    EXPECT_THROW(c.plays({""}), std::logic_error);
    c.method("go", &Plain::go);
    EXPECT_THROW(c.optional(), std::logic_error);  // a method is not a field
    EXPECT_THROW(c.plays({"Walk"}), std::logic_error);

    // A scene key is neither a field nor one of the loader's own keys, and a field comes after
    // it under another name.
    for (const char* taken : {"f", "type", "enabled", "path", ""})
        EXPECT_THROW(c.sceneKey(taken), std::logic_error) << taken;
    c.sceneKey("number");
    EXPECT_THROW(c.field("number", &Plain::f), std::logic_error);
    EXPECT_THROW(c.optional(), std::logic_error);  // a scene key is not a field either

    EXPECT_THROW(c.standIn(""), std::logic_error);  // a stand-in says what it waits for
}

TEST(Registry, TheUnqualifiedClassNameIsTheSceneName) {
    EXPECT_EQ(detail::className<wiring::Wired>(), "Wired");
    EXPECT_EQ(detail::className<GameObject>(), "GameObject");
    EXPECT_EQ(detail::className<int>(), "int");
}
