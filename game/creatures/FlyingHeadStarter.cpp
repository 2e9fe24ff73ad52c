/*
 * Start launches a routine that sits out one fixed delay and then switches the referenced object
 * on.
 */
#include "game/creatures/FlyingHeadStarter.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void FlyingHeadStarter::start() { startRoutine(showHead()); }

engine::Routine FlyingHeadStarter::showHead() {
    co_await engine::wait(kDelay);
    setActive(head, true);
}

void FlyingHeadStarter::describe(engine::ClassInfo<FlyingHeadStarter>& c) { FIELD(c, head); }

}  // namespace game
