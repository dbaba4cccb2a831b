#include "battle/enemies/RosterEntry.h"

#include "battle/body/Biont.h"
#include "core/state/Data.h"

namespace ember {

void RosterEntry::join(Biont& body, Kind kind) {
    leave();
    if (kind != Kind::Counted) {
        listed_ = body;
        Data::self->curAttackModeEnemyBionts.push_back(listed_);
    }
    isCounted_ = kind != Kind::Listed;
    if (isCounted_) ++Data::self->curAttackModeEnemyNum;
}

void RosterEntry::leave() {
    const auto body = std::exchange(listed_, nullptr);
    const bool wasCounted = std::exchange(isCounted_, false);
    if (!Data::self) return;

    // A body that a reset has struck off the list is no part of the new count either.
    const bool wasReset = body && std::erase(Data::self->curAttackModeEnemyBionts, body) == 0;
    int& count = Data::self->curAttackModeEnemyNum;
    if (wasCounted && !wasReset && count > 0) --count;
}

}  // namespace ember
