#pragma once

#include "core/state/Data.h"

namespace ember::BattleLog {

constexpr const char* chapterMode = "闯关模式";
constexpr const char* endlessMode = "无尽模式";

/// How the battle screens' page logs name the current mode.
inline const char* modeName() {
    return Data::self->curChapterMode == ChapterMode::AttackEndless ? endlessMode : chapterMode;
}

}  // namespace ember::BattleLog
