#pragma once
// Removes its own object three seconds after it first shows.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class DestroyText : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<DestroyText>& c);

private:
    engine::Routine destroyLater();
};

}  // namespace game
