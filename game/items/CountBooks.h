#pragma once
// A counter of the books found, shown as text; with all eight found, the all-books sign slides
// away.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Text;
}  // namespace engine

namespace game {

class CountBooks : public engine::Component {
public:
    static constexpr int kAllBooks = 8;

    int books = 0;
    engine::Ref<engine::Text> bookText;
    bool findAllBooks = false;
    engine::Ref<engine::GameObject> allaBooksSkylt;  // the all-books sign, which slides away

    void update(float dt) override;
    void countUpBooks() { ++books; }

    static void describe(engine::ClassInfo<CountBooks>& c);
};

}  // namespace game
