/*
 * Checks the UI from layout to events: rectangles from anchors, image fades, toggles and
 * dropdowns, the routing of touches, and the immediate-mode pass. Tests that need a scene load it
 * from JSON, the others build objects in code. Input is queued on the world's input and handled
 * when the world steps, so a test steps before it looks at the outcome. What happened is read from
 * two records, the calls that reached a recorder component and the entries sent to the world's
 * trace. Screen rectangles and touches count y upwards from the bottom of the screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records what reached it: scene-bound handlers call these by name.
struct Recorder : Component {
    // Calls in the order they arrived, which lets the tests check the order of events as well as
    // their number.
    std::vector<std::string> calls;
    void hit(std::string s) { calls.push_back(s); }
    void flag(bool b) { calls.push_back(b ? "on" : "off"); }
    void index(int i) { calls.push_back("index " + std::to_string(i)); }
};

// Gets its pointer events through the PointerHandler interface, so it needs no Button and no
// method registered by name.
struct PadHandler : Component, PointerHandler {
    std::vector<std::string> calls;
    void onPointerDown() override { calls.push_back("down"); }
    void onPointerUp() override { calls.push_back("up"); }
    void onPointerClick() override { calls.push_back("click"); }
};

// The trace sink set in the constructor holds a pointer to this object, so it must stay where it
// was built for as long as the world can emit entries.
struct UiWorld : TestWorld {
    std::vector<nlohmann::json> trace;
    UiWorld() {
        // The names given here are the ones the scenes use under "method", and they must be
        // registered before a scene that binds to them is loaded.
        registry.add<Recorder>("Recorder")
            .method("hit", &Recorder::hit)
            .method("flag", &Recorder::flag)
            .method("index", &Recorder::index);
        registry.add<PadHandler>("PadHandler");
        world->trace().setTime(&world->time());
        world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
    }
    // A failed ASSERT returns from this function alone: the step is skipped, but the calling test
    // goes on. The step lets the components start before a test touches them.
    void loadOk(const std::string& json) {
        auto errors = load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
        step();
    }
    // Down and up fall in separate frames, and both have been handled on return.
    void tap(Vec2 p, int finger = 0) {
        world->input().touchDown(finger, p);
        step();
        world->input().touchUp(finger, p);
        step();
    }
    // The argument is compared with the entry's "event", not with its "kind", which must be "ui";
    // an empty argument takes all UI events. Results read like "Canvas/A down". The lookups are on
    // const JSON, so the keys have to be present in the entries.
    std::vector<std::string> uiEvents(const std::string& kind = "") const {
        std::vector<std::string> out;
        for (auto& e : trace)
            if (e["kind"] == "ui" && (kind.empty() || e["event"] == kind))
                out.push_back(e["object"].get<std::string>() + " " + e["event"].get<std::string>());
        return out;
    }
    // Needs a scene with an object called Log that carries a Recorder, as the result is
    // dereferenced unchecked.
    Recorder& log() { return *find("Log")->getComponent<Recorder>(); }
};

// A canvas with two overlapping buttons in the middle of the screen; B is the later sibling.
const char* kButtons = R"({"objects": [
  {"name": "Log", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "A click"}],
       "onPointerDown": [{"object": "Log", "method": "hit", "arg": "A down"}],
       "onPointerUp": [{"object": "Log", "method": "hit", "arg": "A up"}]}]},
    {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [100, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "B click"}]}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [50, 50], "anchoredPosition": [0, 0]},
       {"type": "Text", "text": "go", "raycastTarget": true}]}]}
  ]}]})";

}  // namespace

// ---------------------------------------------------------------- layout

TEST(UiLayout, RectsFollowAnchorsAndScaleWithTheScreen) {
    struct Case {
        int w, h;
        Vec2 amin, amax, pivot, pos, size;
        Rect expect;
    };
    // First case: the anchor is the screen's centre (640, 360) and the pivot the element's own
    // centre, so x = 640 - 100 = 540 and y = 360 - 50 = 310. With anchor and pivot both at the top
    // right, the corner lies at (1270, 710) and the rectangle starts 100 before it, at (1170,
    // 610). On 2560x1440 the lengths double.
    const Case cases[] = {
        {1280, 720, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        {1280, 720, {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        {1280, 720, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        {1280, 720, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1170, 610, 100, 100}},
        {2560, 1440, {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {40, 60, 200, 100}},
        // A wider screen: the canvas scale blends width and height, and stretched anchors fill it.
        {2560, 720, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 2560, 720}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world->input().setScreenSize(c.w, c.h);
        auto* canvas = t.world->createObject("Canvas");
        canvas->addComponent<Canvas>();
        auto* e = t.world->createObject("E", canvas);
        auto* rt = e->addComponent<RectTransform>();
        rt->anchorMin = c.amin;
        rt->anchorMax = c.amax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        // Read straight after the fields are written, with no step between: the rectangle follows
        // their present values.
        Rect r = rt->screenRect();
        EXPECT_NEAR(r.x, c.expect.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expect.y, 1e-3);
        EXPECT_NEAR(r.width, c.expect.width, 1e-3);
        EXPECT_NEAR(r.height, c.expect.height, 1e-3);
        // A grouping child without its own layout takes its parent's rectangle.
        auto* group = t.world->createObject("Group", e);
        // Compared exactly, because the group is meant to hand on the same rectangle, not one
        // worked out anew with rounding.
        EXPECT_EQ(screenRect(*group), r);
        // setScreenRect places an element back at a pixel rectangle.
        rt->setScreenRect({10, 20, 30, 40});
        // This runs for each row of the table, so placing back is checked under corner, centre and
        // stretched anchors and at a doubled scale.
        Rect back = rt->screenRect();
        EXPECT_NEAR(back.x, 10, 1e-3);
        EXPECT_NEAR(back.y, 20, 1e-3);
        EXPECT_NEAR(back.width, 30, 1e-3);
        EXPECT_NEAR(back.height, 40, 1e-3);
    }
}

// ---------------------------------------------------------------- image opacity

TEST(UiImage, CrossFadeIsLinearFromTheCurrentValue) {
    // dt 0.02 keeps the sums exact enough for the halfway points.
    struct Case {
        const char* what;
        float timeScale;
        bool ignoreTimeScale;
        float after;
        float expect;
    };
    // The fade runs from 1 to 0 in 0.8 s. After 0.2 s a quarter is gone, leaving 0.75; at double
    // speed the same 0.2 s counts as 0.4 s and leaves 0.5. With the time scale at 0 nothing moves
    // unless the fade ignores it.
    const Case cases[] = {
        {"halfway", 1, false, 0.4f, 0.5f},          {"a quarter", 1, false, 0.2f, 0.75f},
        {"at its end", 1, false, 0.8f, 0.0f},       {"past its end", 1, false, 1.2f, 0.0f},
        {"paused game time", 0, false, 0.4f, 1.0f}, {"paused but unscaled", 0, true, 0.4f, 0.5f},
        {"double speed", 2, false, 0.2f, 0.5f},
    };
    for (const auto& c : cases) {
        TestWorld t;
        auto* canvas = t.world->createObject("Canvas");
        canvas->addComponent<Canvas>();
        auto* img = t.world->createObject("Img", canvas)->addComponent<Image>();
        t.world->setTimeScale(c.timeScale);
        img->crossFadeAlpha(0, 0.8f, c.ignoreTimeScale);
        // The time is cut into frames of 0.02 s, so 0.4 s is 20 steps.
        t.stepSeconds(c.after, 0.02f);
        EXPECT_NEAR(img->alpha(), c.expect, 1e-3) << c.what;
    }
}

TEST(UiImage, NewFadeRestartsFromNowAndDirectWritesStopIt) {
    TestWorld t;
    // There is no canvas above this image; a fade runs without one.
    auto* img = t.world->createObject("Img")->addComponent<Image>();
    img->crossFadeAlpha(0, 0.8f);
    t.stepSeconds(0.4f, 0.02f);
    ASSERT_NEAR(img->alpha(), 0.5f, 1e-3);
    // A new fade runs from 0.5 to 1 over 1 s: a quarter of the way after 0.5 s... of its span.
    img->crossFadeAlpha(1, 1.0f);
    // Half of the one-second fade covers half of the way from 0.5 to 1: 0.5 + 0.25 = 0.75.
    t.stepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(img->alpha(), 0.75f, 1e-3);

    // Each kind of direct write ends the fade where it was written.
    for (int kind = 0; kind < 2; ++kind) {
        // Puts the alpha back to 1, so both passes start their fade from the same value.
        img->setAlpha(1);
        img->crossFadeAlpha(0, 0.8f);
        // The alpha is now at 0.75, so the 0.9 written next differs from the fade's present value
        // and from its end.
        t.stepSeconds(0.2f, 0.02f);
        if (kind == 0)
            img->setAlpha(0.9f);
        else
            img->setColor({1, 0, 0, 0.9f});
        EXPECT_FALSE(img->isFading());
        // The fade had 0.6 s left. Running 0.8 s would take the alpha to 0 if the write had not
        // ended it.
        t.stepSeconds(0.8f, 0.02f);
        EXPECT_NEAR(img->alpha(), 0.9f, 1e-6) << "write kind " << kind;
    }
    // Colour writes keep the rest of the colour; an alpha write keeps the colour's rgb.
    img->setAlpha(0.3f);
    // The red comes from the last pass of the loop, which wrote the whole colour.
    EXPECT_EQ(img->color(), (Color{1, 0, 0, 0.3f}));
    // A fade of no length is a write.
    img->crossFadeAlpha(0.1f, 0);
    // No step comes before this check: the value is in place as soon as the call returns.
    EXPECT_FLOAT_EQ(img->alpha(), 0.1f);
}

TEST(UiImage, FillAmountIsClamped) {
    TestWorld t;
    auto* img = t.world->createObject("Img")->addComponent<Image>();
    // NaN needs a rule of its own, since comparisons with it are false and a plain clamp can let
    // it through. Here it counts as 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {NAN, 0}, {1, 1}};
    for (auto [in, out] : cases) {
        img->setFillAmount(in);
        EXPECT_FLOAT_EQ(img->fillAmount(), out) << in;
    }
}

TEST(UiTrace, ReportsFinishedFadesWritesAndTextChangesOnly) {
    UiWorld t;
    t.loadOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Img", "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}]},
        {"name": "Txt", "components": [{"type": "Text", "text": "a"}]}]}]})");
    auto* img = t.path("Canvas/Img")->getComponent<Image>();
    auto* txt = t.path("Canvas/Txt")->getComponent<Text>();
    EXPECT_FLOAT_EQ(img->alpha(), 0.5f);
    // The image starts at alpha 0.5 and the text at "a", yet setting them from the scene is not a
    // change to report.
    EXPECT_TRUE(t.uiEvents().empty()) << "loading reports nothing";

    img->crossFadeAlpha(0, 0.1f);
    // Runs well past the end of the 0.1 s fade. The fade gives a single entry with its final
    // value, not one for each frame.
    t.stepSeconds(0.5f);
    img->setAlpha(0);      // same value: nothing
    img->setAlpha(0.25f);  // a write
    img->setAlpha(0.25f);
    txt->setText("a");
    txt->setText("b");
    txt->setText("b");
    t.step();
    auto events = t.uiEvents();
    // The three are the end of the fade, the write of 0.25 and the change to "b"; the repeated
    // writes add nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "Canvas/Img alpha");
    // The trace holds entries of other kinds too, so this index matches events[0] only while
    // nothing else is traced before it.
    EXPECT_EQ(t.trace[0]["value"], 0.0);
    EXPECT_EQ(events[1], "Canvas/Img alpha");
    EXPECT_EQ(events[2], "Canvas/Txt text");
    EXPECT_EQ(t.trace.back()["value"], "b");
}

// ---------------------------------------------------------------- toggles and dropdowns

TEST(UiToggle, ChangeEventOnlyOnAChange) {
    struct Case {
        bool start, set;
        int events;
    };
    const Case cases[] = {{true, true, 0}, {false, false, 0}, {true, false, 1}, {false, true, 1}};
    for (const auto& c : cases) {
        TestWorld t;
        auto* tg = t.world->createObject("T")->addComponent<Toggle>();
        // Sets the starting state before the listener is added, so it cannot be counted.
        tg->setIsOnWithoutNotify(c.start);
        int n = 0;
        // Starts as the opposite of the expected value, so a listener that got the wrong argument
        // cannot pass by chance.
        bool seen = !c.set;
        tg->onValueChanged.add([&](bool v) {
            ++n;
            seen = v;
        });
        tg->setIsOn(c.set);
        EXPECT_EQ(n, c.events) << c.start << " -> " << c.set;
        EXPECT_EQ(tg->isOn(), c.set);
        if (c.events) {
            EXPECT_EQ(seen, c.set);
        }
        // This is a real change of state, so a count that stays the same shows that the call
        // itself is silent.
        tg->setIsOnWithoutNotify(!c.set);
        EXPECT_EQ(n, c.events) << "without notify";
    }
}

TEST(UiToggle, ItsMarkShowsExactlyWhileItIsOn) {
    UiWorld t;
    t.loadOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "T", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Toggle", "isOn": true, "graphic": "Canvas/T/Mark"}],
         "children": [{"name": "Mark", "active": false}]}]}]})");
    auto* tg = t.path("Canvas/T")->getComponent<Toggle>();
    // The mark is inactive in the scene file, and the lookup by path has to find it all the same.
    GameObject* mark = t.path("Canvas/T/Mark");
    EXPECT_TRUE(mark->activeSelf());  // the scene said on: the mark follows at the start
    // Ends on false, so that the silent switch to on after the loop is a change the mark has to
    // follow.
    for (bool on : {false, true, false}) {
        tg->setIsOn(on);
        EXPECT_EQ(mark->activeSelf(), on);
    }
    tg->setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->activeSelf());
    // The toggle is on at this point, so the click turns it off. The click is queued and takes
    // effect in the step.
    t.world->input().clickObject("Canvas/T");
    t.step();
    EXPECT_FALSE(tg->isOn());
    EXPECT_FALSE(mark->activeSelf());
}

TEST(UiDropdown, ChangeOnlyOnAChangeClampedWithTheCaptionFirst) {
    UiWorld t;
    t.loadOk(R"({"objects": [
      {"name": "Log", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Caption", "components": [{"type": "Text"}]},
        {"name": "Quality", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
          {"type": "Dropdown", "options": ["Low", "Medium", "High"], "value": 1, "captionText": "Canvas/Caption",
           "onValueChanged": [{"object": "Log", "method": "index"}]}]}]}]})");
    auto* d = t.path("Canvas/Quality")->getComponent<Dropdown>();
    auto* caption = t.path("Canvas/Caption")->getComponent<Text>();
    EXPECT_EQ(caption->text(), "Medium") << "the caption shows the value from the start";
    std::string captionAtEvent;
    // Takes the caption as it stands while the event runs. If the event came before the caption
    // was updated, the last change would record "High" instead of "Low".
    d->onValueChanged.add([&](int) { captionAtEvent = caption->text(); });

    // Each pair is the value set and the value expected. 9 is cut to the last index, 2, which is
    // already chosen, so no event follows; -3 is cut to 0 and does cause one.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {9, 2}, {-3, 0}, {0, 0}};
    std::vector<std::string> expect;
    // Must match the "value" in the scene, or the first pair would be expected to cause an event.
    int last = 1;
    for (auto [set, value] : cases) {
        d->setValue(set);
        EXPECT_EQ(d->value(), value) << set;
        if (value != last) expect.push_back("index " + std::to_string(value));
        last = value;
    }
    // The scene's binding has no "arg", so the method receives the event's own value: "index 2",
    // then "index 0".
    EXPECT_EQ(t.log().calls, expect);
    EXPECT_EQ(captionAtEvent, "Low");
}

TEST(UiDropdown, TouchOpensTheListAndPicksAnItem) {
    UiWorld t;
    t.loadOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "D", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
          {"type": "Dropdown", "options": ["a", "b", "c"]}]}]}]})");
    auto* d = t.path("Canvas/D")->getComponent<Dropdown>();
    // The middle of the screen is the middle of the box, which spans y 340..380.
    t.tap({640, 360});
    ASSERT_TRUE(d->isExpanded());
    // Items hang below the 40-pixel-high box centred at y 360: item 1 spans 260..300.
    t.tap({640, 280});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    // Open again, tap elsewhere: closes without a change.
    t.tap({640, 360});
    t.tap({10, 700});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    // Input scripts pick an item by path.
    t.world->input().clickObject("Canvas/D/Item 2");
    t.step();
    // The list was closed when this click was queued; naming the item by path is enough to pick
    // it.
    EXPECT_EQ(d->value(), 2);
}

// ---------------------------------------------------------------- buttons and the event system

TEST(UiEvents, TouchDownUpOnAButtonFiresDownUpClick) {
    UiWorld t;
    t.loadOk(kButtons);
    int code = 0;
    // A listener added in code runs beside the one bound by the scene, and the click has to reach
    // both.
    t.path("Canvas/A")->getComponent<Button>()->onClick.add([&] { ++code; });
    // A spans x 540..740 and B x 690..790, so x 560 lies on A alone.
    t.tap({560, 330});  // inside A, outside B
    EXPECT_EQ(t.log().calls, (std::vector<std::string>{"A down", "A up", "A click"}));
    EXPECT_EQ(code, 1);
    // The trace reports the same three steps in the same order as the handlers saw them.
    EXPECT_EQ(t.uiEvents(), (std::vector<std::string>{"Canvas/A down", "Canvas/A up", "Canvas/A click"}));

    // Released somewhere else: up, no click. Canceled: up, no click.
    t.log().calls.clear();
    t.world->input().touchDown(0, {560, 330});
    t.step();
    t.world->input().touchUp(0, {100, 100});
    t.step();
    t.world->input().touchDown(1, {560, 330});
    t.step();
    // The last argument marks the touch as canceled. It ends where it began, so that flag alone is
    // what holds back the click.
    t.world->input().touchUp(1, {560, 330}, true);
    t.step();
    EXPECT_EQ(t.log().calls, (std::vector<std::string>{"A down", "A up", "A down", "A up"}));
}

TEST(UiEvents, TopmostElementWins) {
    UiWorld t;
    t.loadOk(kButtons);
    // B overlaps A's right half and is the later sibling; its label is its child and passes the
    // touch to it.
    t.tap({700, 360});
    // The first tap, at x 700, is on B but left of its label, which spans x 715..765. This one
    // lands on the label, and B still gets the click.
    t.tap({740, 360});
    EXPECT_EQ(t.log().calls, (std::vector<std::string>{"B click", "B click"}));

    // A canvas with a higher sort order lies over an earlier one, wherever it is in the scene.
    UiWorld u;
    // Top comes first in the scene, so by scene order Low would lie above it; the sort order of 5
    // has to outweigh that. X and Y both sit in the middle of the screen, under the same tap.
    u.loadOk(R"({"objects": [
      {"name": "Log", "components": [{"type": "Recorder"}]},
      {"name": "Top", "components": [{"type": "Canvas", "sortOrder": 5}], "children": [
        {"name": "X", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "top"}]}]}]},
      {"name": "Low", "components": [{"type": "Canvas"}], "children": [
        {"name": "Y", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "low"}]}]},
        {"name": "Veil", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": [0, 0, 0, 0]}]}]}]})");
    u.tap({640, 360});
    EXPECT_EQ(u.log().calls, (std::vector<std::string>{"top"}));
    // Switch the top canvas off: the transparent veil lets the touch through to Y.
    u.find("Top")->setActive(false);
    u.tap({640, 360});
    // Once the veil is visible it catches the touch, and it has no handler.
    u.path("Low/Veil")->getComponent<Image>()->setAlpha(1);
    u.tap({640, 360});
    // Three taps, two calls: the last one ended at the visible veil and was not passed down to Y.
    EXPECT_EQ(u.log().calls, (std::vector<std::string>{"top", "low"}));
}

TEST(UiEvents, InactiveDisabledOrNonInteractableElementsGetNothing) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table capture nothing and work through
        // the object they are given.
        void (*apply)(GameObject&);
    };
    const Case cases[] = {
        {"inactive", [](GameObject& o) { o.setActive(false); }},
        {"parent inactive", [](GameObject& o) { o.parent()->setActive(false); }},
        {"button disabled", [](GameObject& o) { o.getComponent<Button>()->setEnabled(false); }},
        {"not interactable", [](GameObject& o) { o.getComponent<Button>()->interactable = false; }},
        {"canvas disabled", [](GameObject& o) { o.parent()->getComponent<Canvas>()->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        UiWorld t;
        t.loadOk(kButtons);
        // Applied to a scene that has already run a frame, so the event system has to notice a
        // change made while running.
        c.apply(*t.path("Canvas/A"));
        t.tap({560, 330});
        // A click by path must obey the same conditions as a finger and may not get round them.
        t.world->input().clickObject("Canvas/A");
        t.step();
        EXPECT_TRUE(t.log().calls.empty()) << c.what;
        // The trace is checked too: a refused press must not be reported as if it had happened.
        EXPECT_TRUE(t.uiEvents().empty()) << c.what;
    }
}

TEST(UiEvents, ScriptClicksAndPointerHandlers) {
    UiWorld t;
    t.loadOk(R"({"objects": [
      {"name": "Log", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pad", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "PadHandler"}]},
        {"name": "Sound", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 0]}, {"type": "Toggle", "isOn": false, "onValueChanged": [{"object": "Log", "method": "flag"}]}]},
        {"name": "Btn", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0]}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "btn"}]}],
         "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}]}]})");
    auto* pad = t.path("Canvas/Pad")->getComponent<PadHandler>();
    t.tap({640, 360});
    // The handler sees the click after the up, the same order a button gives.
    EXPECT_EQ(pad->calls, (std::vector<std::string>{"down", "up", "click"}));

    // Three clicks are queued for one step and handled in the order they were queued. The path
    // that leads nowhere does not disturb the others.
    auto& in = t.world->input();
    in.clickObject("Canvas/Sound");
    in.clickObject("Canvas/Btn/Icon");  // a click on a part reaches the button above it
    in.clickObject("Canvas/Nothing");   // skipped
    t.step();
    EXPECT_EQ(t.log().calls, (std::vector<std::string>{"on", "btn"}));
    // Filtered by event name, so what the button traced is left out and the toggle's single change
    // remains.
    EXPECT_EQ(t.uiEvents("change"), (std::vector<std::string>{"Canvas/Sound change"}));
}

TEST(UiEvents, CodeListenersTiedToAnOwnerGoWithIt) {
    TestWorld t;
    auto* b = t.world->createObject("B")->addComponent<Button>();
    auto* ownerObj = t.world->createObject("Owner");
    auto* owner = ownerObj->addComponent<Recorder>();
    int plain = 0;
    // The id is what remove() takes later; this listener has no owner, so it stays until it is
    // removed by hand.
    int id = b->onClick.add([&] { ++plain; });
    // The lambda holds a bare pointer to the owner, which is valid only while the owner lives.
    // Passing the owner along ties the listener to it, so it is not run after the owner is
    // destroyed.
    b->onClick.add(*owner, [owner] { owner->hit("x"); });
    b->click();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owner->calls.size(), 1u);
    t.world->destroy(ownerObj);
    t.step();
    b->onClick.remove(id);
    b->click();  // neither runs; the destroyed owner's listener is not touched
    EXPECT_EQ(plain, 1);
    // The destroyed owner's listener has left the count as well, though nothing removed it by id.
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
}

// ---------------------------------------------------------------- the immediate-mode pass

namespace {
// The slider takes the current value and returns the new one, so the panel has to store the result
// and pass it in again on the next pass.
struct SliderPanel : Component {
    float value = 300;
    std::vector<float> seen;
    void onGUI() override {
        Gui::label({10, 10, 200, 30}, "Sensitivity");
        GuiStyle thumb;
        // The thumb's centre can travel from half its width inside one end to half inside the
        // other: x 110..610 on a row that spans 100..620.
        thumb.fixedWidth = 20;
        value = Gui::horizontalSlider({100, 100, 520, 20}, value, 10, 600, GuiStyle{}, thumb);
        seen.push_back(value);
    }
};
}  // namespace

TEST(UiGui, SliderFollowsADragAndIsClamped) {
    TestWorld t;
    auto* p = t.world->createObject("Panel")->addComponent<SliderPanel>();
    t.step();
    EXPECT_FLOAT_EQ(p->value, 300) << "unchanged without touches";
    auto* ui = t.world->system<UiSystem>();
    // One item for the label and one for the slider.
    ASSERT_EQ(ui->guiItems().size(), 2u);
    EXPECT_EQ(ui->guiItems()[0].text, "Sensitivity");

    // GUI rects are top-left: the slider row y 100..120 is touch y 600..620 on a 720 screen.
    auto& in = t.world->input();
    in.touchDown(0, {110, 610});  // the thumb's centre at the left end: the minimum
    t.step();
    EXPECT_FLOAT_EQ(p->value, 10);
    in.touchMove(0, {360, 300});  // dragged off the row, still held: follows x
    t.step();
    // x 360 is 250 of the 500 pixels of travel, which is 0.5 of the range 10..600: 10 + 295 = 305.
    // The touch's height no longer matters once the thumb is held.
    EXPECT_NEAR(p->value, 10 + 590 * 0.5f, 1e-3);
    in.touchUp(0, {360, 300});
    t.step();
    in.touchDown(1, {600, 300});  // begins off the slider: no effect
    t.step();
    // Had this touch counted, x 600 would have given 10 + 590 * 490 / 500 = 588.2.
    EXPECT_NEAR(p->value, 305, 1e-3);
    in.touchUp(1, {600, 300});
    t.step();

    // Outside the pass, and for values out of range.
    EXPECT_FLOAT_EQ(Gui::horizontalSlider({0, 0, 10, 10}, 700, 10, 600), 600);
    // NaN falls to the minimum, so the result can still be used as a number.
    EXPECT_FLOAT_EQ(Gui::horizontalSlider({0, 0, 10, 10}, NAN, 10, 600), 10);
    // With 10 and 0 as the ends, 5 lies between them and is kept.
    EXPECT_FLOAT_EQ(Gui::horizontalSlider({0, 0, 10, 10}, 5, 10, 0), 5) << "a reversed range";
}

// ---------------------------------------------------------------- transforms, styles, objects

TEST(UiLayout, TheTransformsLocalPositionMovesAnElement) {
    TestWorld t;
    auto* canvas = t.world->createObject("Canvas");
    canvas->addComponent<Canvas>();
    auto* e = t.world->createObject("E", canvas);
    auto* rt = e->addComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    auto* child = t.world->createObject("Child", e);
    child->addComponent<RectTransform>()->sizeDelta = {20, 10};
    // Both rectangles are taken before the move, so the checks compare differences and do not
    // depend on where the layout puts the elements.
    Rect before = rt->screenRect(), childBefore = screenRect(*child);
    e->transform().setLocalPosition({14.15f, -30, 5});  // x and y move it; z does not
    Rect after = rt->screenRect();
    EXPECT_NEAR(after.x, before.x + 14.15f, 1e-3);
    EXPECT_NEAR(after.y, before.y - 30, 1e-3);
    EXPECT_EQ(after.width, before.width);
    EXPECT_NEAR(screenRect(*child).y, childBefore.y - 30, 1e-3) << "children move with it";
    LayoutCache cache;
    // The cache works on the moved element too and has to agree exactly with the direct
    // calculation.
    EXPECT_EQ(cache.screenRect(*e), after);
    // setScreenRect still lands where it is asked to.
    rt->setScreenRect({10, 20, 30, 40});
    // The local offset of 14.15 is still set, so setScreenRect has to allow for it; otherwise x
    // would come out at 24.15.
    EXPECT_NEAR(rt->screenRect().x, 10, 1e-3);
    EXPECT_NEAR(rt->screenRect().y, 20, 1e-3);
}

namespace {
struct Styled : Component {
    GuiStyle style;
};
}  // namespace

TEST(UiGui, AStyleIsASceneValue) {
    TestWorld t;
    // Registered as one field, so the whole JSON object under "style" is read into the GuiStyle.
    t.registry.add<Styled>("Styled").field("style", &Styled::style);
    auto errors = t.load(R"({"objects": [{"name": "S", "components": [{"type": "Styled",
        "style": {"fontSize": 20, "textColor": "#ff0000", "alignment": "middleCenter", "fixedWidth": 57.6,
                  "texture": "sliderThumb"}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The reference points into the loaded component, so it is read before the loop below loads
    // other scenes.
    const GuiStyle& s = t.find("S")->getComponent<Styled>()->style;
    EXPECT_EQ(s.fontSize, 20);
    // The hex colour gives no alpha, which then counts as 1.
    EXPECT_EQ(s.textColor, Color(1, 0, 0, 1));
    EXPECT_EQ(s.alignment, TextAlignment::MiddleCenter);
    EXPECT_FLOAT_EQ(s.fixedWidth, 57.6f);
    EXPECT_EQ(s.texture, "sliderThumb");
    // A style that is not an object, a field of the wrong type, and a key the style does not have.
    for (const char* bad : {R"("wide")", R"({"fontSize": "big"})", R"({"thumb": 3})"}) {
        auto e = t.load(std::string(R"({"objects": [{"name": "T", "components": [{"type": "Styled", "style": )") + bad +
                        "}]}]}");
        // Exactly one error is wanted, and the next line reads e[0], so this has to stop the test
        // when there is none.
        ASSERT_EQ(e.size(), 1u) << bad;
        EXPECT_NE(e[0].find("Styled.style"), std::string::npos) << e[0];
    }
}

TEST(UiEvents, AHandlerCanSwitchAnObjectOnAndOff) {
    UiWorld t;
    t.loadOk(R"({"objects": [
      {"name": "Panel", "active": false},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": [
          {"object": "Panel", "component": "GameObject", "method": "SetActive", "arg": true}]}]},
        {"name": "Close", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0]}, {"type": "Button",
          "onClick": [{"object": "Panel", "component": "GameObject", "method": "SetActive", "arg": false}]}]}]}]})");
    // The panel starts inactive and has no components; the handler acts on the object itself,
    // which the scene names as the component "GameObject".
    GameObject* panel = t.path("Panel");
    t.world->input().clickObject("Canvas/Open");
    t.step();
    EXPECT_TRUE(panel->activeSelf());
    t.world->input().clickObject("Canvas/Close");
    t.step();
    EXPECT_FALSE(panel->activeSelf());
    // The first names a method that cannot be bound, the second passes the number 1 where a bool
    // is needed.
    for (const char* bad : {R"({"object": "Panel", "component": "GameObject", "method": "Destroy"})",
                            R"({"object": "Panel", "component": "GameObject", "method": "SetActive", "arg": 1})"}) {
        auto e = t.load(std::string(R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": [)") +
                        bad + "]}]}]}");
        // The faults are found by the load itself, with no step or click needed.
        ASSERT_EQ(e.size(), 1u) << bad;
        // The first binding does not contain this name, so the message has to supply the method
        // that is allowed.
        EXPECT_NE(e[0].find("SetActive"), std::string::npos) << e[0];
    }
}
