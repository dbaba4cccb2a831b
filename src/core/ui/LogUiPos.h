#pragma once

namespace ember {

/// The full-screen pages, by the numbers that the logs and the server know them by.
enum class LogUiPos {
    Start = 1,
    SelectRole,
    WeaponUp,
    WingUp,
    SelectCapter,
    gamePause,
    Dead,
    GamePanel,
    Pet,
    VipHonour,
    Shop,
    Player1Pack,
    Win,
    Player1Shop,
    Player2Pack,
    Player2Shop,
    PetPack,
};

}  // namespace ember
