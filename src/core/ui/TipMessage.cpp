/*
 * Puts several kinds of question through one dialog. Each public method turns its arguments into
 * labels and actions for ask, which stores them and shows the panel; a button or the back key then
 * goes through closeWith.
 */
#include "core/ui/TipMessage.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(TipMessage)

void TipMessage::showTips(std::string s, Action act, Action actno) {
    ask(std::move(s), {"购买", std::move(act)}, {}, std::move(actno));
}

void TipMessage::showDownLoadTips(std::string s, Action sureAct, Action cancelAct, Action actno) {
    // Cancel is the main choice here, so OnSure runs cancelAct and diamondBuyBtn runs sureAct.
    ask(std::move(s), {"取消", std::move(cancelAct)}, {"确定", std::move(sureAct)}, std::move(actno));
}

void TipMessage::enterGiftPanelBuy(std::string s, Action sureAct, Action cancelAct, Action actno) {
    showDownLoadTips(std::move(s), std::move(sureAct), std::move(cancelAct), std::move(actno));
}

void TipMessage::showDiamondBuy(bool isBuy, int costNum, std::string s, Action sureAct, Action diamondAct,
                                Action actno) {
    // Without isBuy, a costNum of 50 makes the second label "钻石升级(50钻)".
    ask(std::move(s), {isBuy ? "继续游戏" : "是", std::move(sureAct)},
        {isBuy ? "购买" : concat("钻石升级(", costNum, "钻)"), std::move(diamondAct)}, std::move(actno));
}

void TipMessage::onOpen() {
    holdBackKey([this] { OnBack(); });
}

void TipMessage::ask(std::string message, Choice main, Choice second, Action onClosed) {
    messageText->text = std::move(message);
    SureBtnText->text = std::move(main.label);
    buyByDiamondBtn->object().setActive(!second.label.empty());
    buyByDiamondText->text = std::move(second.label);
    actionSure_ = std::move(main.action);
    diamondBuyAction_ = std::move(second.action);
    actioNo_ = std::move(onClosed);
    show();
}

void TipMessage::closeWith(Action action) {
    // The action is a copy, since one that calls ask again replaces the stored actions while it
    // runs; hiding first keeps that new dialog open.
    hide();
    if (action) action();
}

}  // namespace ember
