/*
 * Counts paid revives in the save: `keep` adds one and `use` spends one. Both save before they
 * tell the player, so the words describe a count already handed to the save.
 */
#include "services/payment/KeptRevive.h"

#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "services/payment/Payment.h"

namespace ember::KeptRevive {

void keep(const Ref<Component>& asker) {
    Data& data = *Data::self;
    data.saveKeptReviveNum = saturatingAdd(data.saveKeptReviveNum, 1);
    data.SetSaveData();
    Payment::self->tell(
        asker, "复活已保留",
        concat("复活的支付已成功。它会为你保留，下次倒下时自动复活（共", data.saveKeptReviveNum, "次）。"), false);
}

bool use() {
    Data& data = *Data::self;
    // With none kept, nothing is saved or said.
    if (data.saveKeptReviveNum <= 0) return false;
    --data.saveKeptReviveNum;
    data.SetSaveData();
    // Counted after the decrement: of two kept, one is named as left.
    const std::string left = data.saveKeptReviveNum > 0 ? concat("，还剩", data.saveKeptReviveNum, "次") : "";
    Payment::self->tell(UiMgr::self->gamePanel, "复活", concat("使用了为你保留的复活", left, "。"), false);
    return true;
}

}  // namespace ember::KeptRevive
