#include "game/shell/AdNetworkChoice.h"

#include <charconv>
#include <cstdint>
#include <memory>

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/world_statics.h"
#include "game/common/settings_keys.h"

namespace game {

std::optional<int> parseWholeInt(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit) return std::nullopt;
    return negative ? static_cast<int>(-static_cast<int64_t>(magnitude)) : static_cast<int>(magnitude);
}

engine::Ref<AdNetworkChoice>& AdNetworkChoice::sharedInstance(engine::World& w) {
    return engine::worldStatics(w).instance<AdNetworkChoice>();
}

// A copy is destroyed at once and downloads nothing.
void AdNetworkChoice::awake() { engine::keepFirstInstance(*this); }

void AdNetworkChoice::start() {
    // A copy is started before the end of the frame takes it away: it downloads nothing.
    if (sharedInstance(world()).get() != this) return;
    startRoutine(GetAdsNetwork());
}

engine::Routine AdNetworkChoice::GetAdsNetwork() {
    log("Start Loading side");
    // The reply lands in a holder of its own, so the routine never waits on the network and a
    // reply that comes after this object is gone has nowhere to write.
    auto reply = std::make_shared<std::optional<engine::HttpResult>>();
    if (auto* http = world().system<engine::HttpClient>()) {
        http->get(WichNetwork, [reply](const engine::HttpResult& r) { *reply = r; });
    } else {
        engine::HttpResult none;
        none.error = "no HTTP client";
        *reply = none;
    }
    // A frame at a time rather than until(): GCC 12 destroys a lambda temporary of a co_await
    // expression twice, and this one holds a shared pointer.
    while (!reply->has_value()) co_await engine::nextFrame();

    const engine::HttpResult& r = **reply;
    if (!r.ok) {
        log("No Wifi for Promo");
        co_return;
    }
    if (r.body.empty()) {
        co_await engine::nextFrame();
        log("no ad Networ is specified in the server ");
        co_return;
    }
    std::optional<int> n = parseWholeInt(r.body);
    if (!n) co_return;
    AdsIndex = *n;
    world().settings().setInt(keys::ads, AdsIndex);
    log("AdsIndex =  " + std::to_string(AdsIndex) + " stored, the ad network choice changed");
    if (AdsIndex == 1)
        log("URL of Link Server " + r.body + " ==> Korvi Ads");
    else if (AdsIndex == 0)
        log("URL of Link Server " + r.body + " ==> Pelmo");
}

void AdNetworkChoice::describe(engine::ClassInfo<AdNetworkChoice>& c) {
    FIELD(c, WichNetwork);
    FIELD(c, AdsIndex);
    METHOD(c, GetAdsNetwork);
}

}  // namespace game
