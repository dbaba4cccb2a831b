#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// What the title screen asks of the game center's account and compliance services. Any callback may be empty.
namespace NCommonAPI {

/// `callback` learns whether the account was cancelled; at once, and no, where there is no SDK.
void AccountCancellation(std::function<void(bool)> callback);
/// Opens the government page on which the record number can be looked up.
void OpenBeianWebPage(Action closeCB);
/// The game's public record number; it may be empty.
std::string GetGameLicense();
void ShowPersionInfo(const std::string& nickname);
void ShowSDKInfo();

}  // namespace NCommonAPI

/// The privacy policy and the user agreement. Neither can fail.
namespace UserJumpAPI {

void jumpUserprivacyPage();
void jumpUserServerPage();

}  // namespace UserJumpAPI
}  // namespace ember
