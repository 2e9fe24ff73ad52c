#pragma once
// The book camera's clip at half speed.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class BookCameraSlowdown : public engine::Component {
public:
    engine::Ref<engine::GameObject> CameraAnim;
    void start() override;
    static void describe(engine::ClassInfo<BookCameraSlowdown>& c);
};

}  // namespace game
