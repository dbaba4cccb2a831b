#pragma once

#include <string>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {

enum class GRewardType {
    添加物品,        // add an item
    升级物品,        // upgrade an item
    解锁到指定关卡,  // unlock up to a given chapter
    解锁后面关卡,    // unlock the following chapters
    开启全关卡,      // open all chapters
    消耗物品,        // consume an item
    类型未知,        // not recognised
};

struct GRewardItem {
    int itemId = 0;
    int count = 0;
    int typeId = 0;
    GRewardType type{};
    bool operator==(const GRewardItem&) const = default;
};

/// A game's receiver of the facade's events.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;

    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    virtual void OnGotServerData(const std::string& data, const Table<GRewardItem>& items) = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

/// Only logs. This game hears from the game center through `QuorvelSDKCallback` instead.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override { Console::log(concat("OnMailCountChanged:", count)); }
    void UseUIMode(int modeId) override { Console::log(concat("UseUIMode:", modeId)); }
    void OnGotServerData(const std::string& data, const Table<GRewardItem>& /*items*/) override {
        Console::log("OnGotServerData:" + data);
    }
    void JumpPage(const std::string& data) override { Console::log("JumpPage:" + data); }
    void ShowTips(const std::string& tip) override { Console::error("ShowTips:" + tip); }
};

}  // namespace ember
