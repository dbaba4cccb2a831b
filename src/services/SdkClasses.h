/*
 * Holds the names by which the services address Java classes on the Android side. Each is a full
 * package and class name that is looked up as text, so it must match the Java class letter for
 * letter, capitals included.
 */
#pragma once

/// The SDKs' classes on the Android side.
namespace ember::SdkClasses {

inline constexpr const char* payment = "com.quor.PaymentSdkV2.PaymentQel";
inline constexpr const char* gameCenter = "com.quor.gamecenter.sdk.offline.api.SdkAPI";
inline constexpr const char* log = "com.quor.gamecenter.sdk.offline.api.LogAPI";
inline constexpr const char* account = "com.games.vx.sdks.account.VXSDK";
inline constexpr const char* adverts = "com.games.vx.sdks.AdAPIV2";
inline constexpr const char* chargeDialog = "com.quor.adcharage.ui.ShowInfoDialog";
inline constexpr const char* channel360 = "com.quor.sdk360.api.SDK360API";
inline constexpr const char* channelBaiDu = "com.quor.baidusdk.api.BaiDuSDKAPI";
inline constexpr const char* channelAnZhi = "com.quor.anzhisdk.AnZhiSDK";

}  // namespace ember::SdkClasses
