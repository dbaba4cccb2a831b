#pragma once

namespace ember {

/// How the hero is controlled. Only `Run` and `RunAttack` are ever set.
enum class GameMode { Run, RunAttack, Attack, AttackEndless };

/// The kind of the current run. `CoinGain` is never set: coin chapters run as `Main`.
enum class ChapterMode { Main, AttackEndless, InfiniteFight, CoinGain };

/// The Android store that the build is made for.
enum class ChannelType { General, _360, BaiDu, XiaoMi, UUC, AnZhi };

}  // namespace ember
