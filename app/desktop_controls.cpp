#include "app/desktop_controls.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Joystick.h"

namespace app {

namespace {
constexpr int kFirstPressId = 100;  // the table's presses: kFirstPressId + the key's row

// The first object of that name in the subtree, depth first, that `accept` takes.
template <class F>
engine::GameObject* findUnder(engine::GameObject* o, const std::string& name, F&& accept) {
    if (!o) return nullptr;
    if (o->name() == name && accept(*o)) return o;
    for (engine::GameObject* c : o->children())
        if (engine::GameObject* hit = findUnder(c, name, accept)) return hit;
    return nullptr;
}
}  // namespace

const std::vector<DesktopControls::KeyButtons>& DesktopControls::keyTable() {
    // The buttons are named after the references that the game's components keep to them (the
    // crouch button excepted, which the HUD already has under its own name). Those the HUD does
    // not have yet make their key live as soon as they are there. E is the one key for every
    // button that works what the player stands at: a door or lever, the remote's lock, a hiding
    // place, a bear trap holding the player.
    static const std::vector<KeyButtons> table = {
        {"c", {"PlayerHukarSigButton"}},
        {"e",
         {"OpenDoorButton", "UseRemoteButton", "BedButton1", "BedButton2", "BedButton3", "CoffinButton1",
          "CoffinButton2", "CarButton", "TrapButton"}},
        {"f", {"PickUpButton"}},
        {"q", {"DropObjectButton"}},
        {"mouse left", {"ShootButton", "ArrowButton", "SprayButton"}},
    };
    return table;
}

game::FirstPersonController* DesktopControls::controller() const {
    engine::GameObject* player = w_.find("Player");
    return player ? player->getComponent<game::FirstPersonController>() : nullptr;
}

bool DesktopControls::playing() const {
    if (w_.timeScale() <= 0) return false;
    game::FirstPersonController* c = controller();
    if (!c || !c->isActiveAndEnabled()) return false;
    game::Joystick* pad = c->rotateTouchPad.get();
    return pad && pad->isActiveAndEnabled();
}

engine::GameObject* DesktopControls::pressable(const std::string& buttonName) const {
    auto* ui = w_.system<engine::UiSystem>();
    if (!ui) return nullptr;
    return findUnder(w_.findPath("HUD"), buttonName,
                     [&](engine::GameObject& o) { return o.activeInHierarchy() && ui->pressableAt(o.path()); });
}

bool DesktopControls::key(const std::string& name, bool down) {
    if (name == "space") {
        if (down) jump();
        return true;
    }
    const auto& table = keyTable();
    auto row = std::find_if(table.begin(), table.end(), [&](const KeyButtons& k) { return k.key == name; });
    if (row == table.end()) return false;
    const int id = kFirstPressId + static_cast<int>(row - table.begin());
    auto held = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == name; });
    if (down) {
        if (held != held_.end()) return true;
        engine::GameObject* button = nullptr;
        for (auto& b : row->buttons)
            if ((button = pressable(b))) break;
        if (button) w_.input().pressObject(id, button->path());
        held_.emplace_back(name, button != nullptr);
    } else if (held != held_.end()) {
        if (held->second) w_.input().releaseObject(id);
        held_.erase(held);
    }
    return true;
}

void DesktopControls::jump() {
    // The jump reads the look pad's taps, or the move pad's when there is no look pad.
    game::FirstPersonController* c = controller();
    if (!c || !c->isActiveAndEnabled()) return;
    game::Joystick* pad = c->rotateTouchPad.get() ? c->rotateTouchPad.get() : c->moveTouchPad.get();
    if (!pad || !pad->isActiveAndEnabled() || pad->touchZone.width <= 0 || pad->touchZone.height <= 0) return;
    tapAt_ = {pad->touchZone.x + pad->touchZone.width * 0.5f, pad->touchZone.y + pad->touchZone.height * 0.5f};
    tapsLeft_ = 2;
}

void DesktopControls::look(float dx, float dy) {
    // The mouse's y runs down, the input's up.
    if (playing()) w_.input().movePointer({dx, -dy});
}

void DesktopControls::beforeFrame() {
    if (tapsLeft_ > 0) {
        // Each tap begins and ends before the frame: the pad sees a finger land in one frame and
        // lift in the next, and the second tap's finger land as the first lifts.
        const int finger = kTapFingers[2 - tapsLeft_];
        w_.input().touchDown(finger, tapAt_);
        w_.input().touchUp(finger, tapAt_);
        --tapsLeft_;
    }
}

}  // namespace app
