/*
 * Builds the sentences shown to the player about a waiting purchase. The good's name may be empty,
 * and each sentence then falls back to a general wording.
 */
#include "services/payment/PaymentWait.h"

#include "engine/base/Strings.h"
#include "services/payment/Payment.h"
#include "services/payment/ReadData.h"

namespace ember {

std::string PaymentWait::buying(const std::string& good) {
    return good.empty() ? "正在购买" : concat("正在购买：", good);
}

std::string PaymentWait::gaveUp(const PaymentRequest& request) {
    // Whether the function is set marks a revive; it is not called here.
    if (request.isReviveWanted) return "成功后复活会为你保留，下次倒下时自动使用。";
    return concat("先继续游戏吧！支付成功后，", request.good.empty() ? "物品" : concat("“", request.good, "”"),
                  "会自动到账。");
}

std::string PaymentWait::stillWaiting(const std::string& good) {
    return concat(good.empty() ? "上一笔支付" : concat("“", good, "”的支付"), "还在等待结果，请稍后再试！");
}

std::string PaymentWait::nameOf(int payPoint) {
    const ReadData* table = ReadData::self.get();
    // The lookup goes first because row fails on a pay point that the table lacks.
    return table && table->DicData.contains(payPoint) ? table->row(payPoint).name : std::string();
}

}  // namespace ember
