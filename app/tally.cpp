#include "app/tally.h"

#include <nlohmann/json.hpp>

#include "app/watch.h"

namespace app {

namespace {
// The chase record's capture flag (set by her catch, a deadly fall and the spider, cleared at
// the end of the day) and the day counter of the day controller.
constexpr const char* kCaught = "HexlaParent.EnemyAIHexla.playerGetCaught";
constexpr const char* kDay = "GameController.startNewDay.daysCounter";
}  // namespace

void GameTally::frame(engine::World& w) {
    nlohmann::json caught = Watches::read(w, kCaught);
    if (caught.is_boolean()) {
        bool now = caught.get<bool>();
        if (now && !caught_) ++captures_;
        caught_ = now;
    }
    nlohmann::json day = Watches::read(w, kDay);
    if (day.is_number()) {
        seen_ = true;
        int d = static_cast<int>(day.get<double>());
        if (d > day_) day_ = d;
    }
}

std::string GameTally::line() const {
    if (!seen_) return "";
    std::string s = std::to_string(captures_) + (captures_ == 1 ? " capture" : " captures");
    if (day_ > 0) s += ", day " + std::to_string(day_) + " reached";
    return s;
}

}  // namespace app
