#pragma once
// The UI module on a world: the event system (phase 4), the settling of image fades, and the
// immediate-mode GUI pass (phase 8).
//
// Event system. Each touch that begins is hit-tested against the elements that catch touches:
// active, enabled images and texts with raycastTarget and a visible alpha (above 0), and
// selectables, on an enabled canvas. The topmost wins: the higher canvas sort order, then the
// later in hierarchy order (children over their parent, later siblings over earlier ones). From
// the element hit, the first object up to the canvas with a handler (a Selectable or a
// PointerHandler) gets pointer down; when the touch ends, that object gets pointer up, and a
// click if the touch ends over the same object. A canceled touch gets no click. Clicks by object
// path from input scripts click that object (or its handler above it) when it is active.
// An open dropdown's list lies over everything: a touch on an item chooses it, a touch elsewhere
// closes the list. A click path "<dropdown path>/Item N" chooses option N of that dropdown.
// Presses by object path (the desktop's keys) are held as a finger on the middle of the object
// would be: pointer down when pressed, pointer up and the click when let go. They reach only what
// such a finger would reach: an active, interactable handler that nothing else covers there.
//
// The trace gets kind "ui" with "object", "event" (down, up, click, change, alpha, text) and
// "value".

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/ui/gui.h"

namespace engine {

class Graphic;
class Dropdown;
class TouchControl;
class Project;
class Registry;

// Writes a "ui" trace event for an element (nothing when the trace is off).
void traceUiEvent(const GameObject& o, std::string_view event, const nlohmann::json& value);

class UiSystem : public Subsystem {
public:
    explicit UiSystem(World& w) : world_(&w) {}

    // The topmost element that catches touches at a screen point (pixels, bottom-left origin),
    // or nullptr.
    Component* raycast(Vec2 pixels) const;
    // The object that handles pointer events for a hit on `o`: itself or the nearest one above it
    // on the same canvas with an active handler; nullptr when none.
    GameObject* handlerFor(GameObject* o) const;
    // True when a touch at this point would land on the UI (an open dropdown list included).
    bool isPointerOverUi(Vec2 pixels) const;

    // Clicks an object as an input script does; false when it is missing, inactive or has no
    // handler.
    bool clickPath(std::string_view path);
    // The handler that a finger on the middle of the object at `path` would press: nullptr when
    // the object is missing or inactive, has no active interactable handler, or something else
    // lies on top there.
    GameObject* pressableAt(std::string_view path) const;

    void trackFade(Graphic& g);
    // Touch controls read the touches in phase 1, in the order they were switched on.
    void addTouchControl(TouchControl& c);
    void removeTouchControl(TouchControl& c);
    const std::vector<Ref<TouchControl>>& touchControls() const { return touchControls_; }
    void dropdownOpened(Dropdown& d);
    // The dropdown whose list is open (at most one), for a front end to draw; nullptr when none.
    Dropdown* openDropdown() const;

    // The last GUI pass's labels and sliders.
    const std::vector<GuiItem>& guiItems() const { return gui_.items; }

    void frameBegin() override;
    void uiEvents() override;
    void animate(float dt) override;
    void guiBegin() override;
    void guiEnd() override;
    void sceneUnloading() override;

private:
    struct Press {
        int finger;
        Ref<GameObject> target;
        Ref<Dropdown> list;  // a press on an open dropdown's list
        int item = -1;
    };
    struct HeldPress {
        int id;
        Ref<GameObject> target;
    };
    bool deliver(GameObject& target, int event);
    GameObject* handlerAtPath(std::string_view path) const;
    bool reachedByTouch(GameObject& target) const;
    void objectPresses();

    World* world_;
    std::vector<Press> presses_;
    std::vector<HeldPress> held_;
    std::vector<Ref<Graphic>> fades_;
    Ref<Dropdown> open_;
    std::vector<Ref<TouchControl>> touchControls_;
    GuiFrame gui_;
};

// Adds the UI module to a world.
UiSystem& installUi(World& w, Project* project);
// Registers Canvas, RectTransform, Image, Text, Button, Toggle, Dropdown, TouchStick, TouchLook,
// OnScreenControl and PlayOverlay.
void registerUiClasses(Registry& r);

}  // namespace engine
