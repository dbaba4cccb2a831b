#pragma once

#include <functional>

#include "engine/base/Table.h"

namespace ember {

enum class PushType { AD = 0, Video = 1, ZELWall = 3 };

constexpr PushType pushTypeAt(int position) {
    return position < 0 ? PushType::Video : PushType::AD;
}

/// The ad module only ever reports the first and the last.
enum class AdPlayResultCode {
    成功,            // success
    VIP跳过,         // skipped for a VIP
    CD,              // cooling down
    上限,            // the day's limit is reached
    其他广告播放中,  // another advert is playing
    无数据,          // no data
    跳过,            // skipped by the player
    未知,            // no cause reported
};

inline const char* nameOf(AdPlayResultCode code) {
    static const Table<const char*> names = {"成功",           "VIP跳过", "CD",   "上限",
                                             "其他广告播放中", "无数据",  "跳过", "未知"};
    return names[static_cast<int>(code)];
}

using AdResultCallback = std::function<void(bool ok, PushType type, AdPlayResultCode code, int remainTime)>;

}  // namespace ember
