#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Removes its object while the game is in one chapter mode.
template <ChapterMode mode>
class HideInMode : public Component {
public:
    void onFrame() override {
        if (Data::self->curChapterMode == mode) Pool::SetRecycleOrDestroy(object());
    }
};

class HideInEndless : public HideInMode<ChapterMode::AttackEndless> {};

class HideInMainScene : public HideInMode<ChapterMode::Main> {};

/// Its object is not there even for a frame.
class HideInInfiniteMode : public HideInMode<ChapterMode::InfiniteFight> {
public:
    void onCreate() override { onFrame(); }
};

REGISTER_COMPONENT(HideInEndless)
REGISTER_COMPONENT(HideInMainScene)
REGISTER_COMPONENT(HideInInfiniteMode)

}  // namespace ember
