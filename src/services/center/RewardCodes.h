#pragma once

/// The codes by which the game center names its rewards.
namespace ember::RewardCodes {

/// Whether it stands for something that is counted. Every other code ignores its amount.
bool usesAmount(int code);
bool isWorthAnything(int code, int amount);
/// Does not save. An unknown code grants nothing.
void grant(int code, int amount);

}  // namespace ember::RewardCodes
