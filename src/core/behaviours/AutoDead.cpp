#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Removes what the hero has left behind in the endless chapter and in a coin chapter's fly section.
class AutoDead : public Component {
public:
    void onFrame() override {
        if (Player::self && isLeftBehind()) Pool::SetRecycleOrDestroy(object());
    }

private:
    static constexpr double farBehind = 5, farAbove = 10;

    bool isLeftBehind() const {
        const Data& data = *Data::self;
        const Vec3 offset = position() - Player::self->position();
        if (data.isCoinGain && offset.y > farAbove) return true;
        return (data.isCoinGain || data.curChapterMode == ChapterMode::AttackEndless) && -offset.z > farBehind;
    }
};

REGISTER_COMPONENT(AutoDead)

}  // namespace ember
