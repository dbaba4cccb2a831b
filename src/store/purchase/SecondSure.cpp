/*
 * Uses one yes-or-no panel for purchases and for downloads. `ask` stores the texts and the two
 * actions, and each setter then sets every image and price text anew, because the panel keeps what
 * its last use left.
 */
#include "store/purchase/SecondSure.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(SecondSure)

void SecondSure::onOpen() {
    holdBackKey([this] { OnBack(); });
}

void SecondSure::setProperty(secondSureType sst, std::array<int, 2> num, Action act, Action actno) {
    const auto [gain, price] = num;
    const bool isGold = sst == secondSureType::Gold;
    const bool isShield = sst == secondSureType::Shield;
    ask(isShield ? "是否花费 " : concat(isGold ? "金币" : "钻石", "不足，是否确认花费 "), "购买", std::move(act),
        std::move(actno));
    Gold->object().setActive(isGold);
    Diamond->object().setActive(sst == secondSureType::Diamond);
    // A gain of 3 reads "购买 3个护盾？" for shields, but just "购买 3" for a currency, whose image is
    // shown instead.
    GainText->text = concat("购买 ", gain, isShield ? "个护盾？" : "");
    GainText->show();
    payNum->text = concat(price);
    payNum->show();
}

void SecondSure::setDownloadByCarrierDataNetwork(std::string question, Action act, Action actno) {
    ask(std::move(question), "确定", std::move(act), std::move(actno));
    // A price left from the last top-up would read as the price of the download.
    Gold->hide();
    Diamond->hide();
    GainText->hide();
    payNum->hide();
}

void SecondSure::ask(std::string question, std::string sureLabel, Action act, Action actno) {
    ConstText->text = std::move(question);
    SureText->text = std::move(sureLabel);
    actionSure_ = std::move(act);
    actioNo_ = std::move(actno);
}

// The action arrives as a copy, so it may ask a new question and overwrite the stored ones. Hiding
// first lets it show this panel again.
void SecondSure::closeWith(Action action) {
    hide();
    if (action) action();
}

}  // namespace ember
