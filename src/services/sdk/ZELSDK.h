#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/PerGame.h"
#include "engine/base/Table.h"
#include "services/sdk/Modules.h"

namespace ember {

class SDKCallback;

/// The facade through which the game starts the SDK modules and asks for adverts.
class ZELSDK {
public:
    using TextEvent = std::function<void(const std::string&)>;

    /// Nothing is started, and every advert request succeeds at once.
    static inline Static<bool> test{false};
    /// The game's receiver of SDK events.
    static inline Static<std::shared_ptr<SDKCallback>> mInf;

    // For the SDK's other users. What arrives while its handler is unset is noted beside it.
    static inline Static<TextEvent> _onGotPackageListDataEvent, _onZELMissOrderEvent, _onIOSMissOrderEvent;
    static inline Static<Table<std::string>> missOrdersBeforeEventReg, iosMissOrdersBeforeEventReg;
    static inline Static<std::function<void()>> _onRefuseStoragePermissionEvent;
    static inline Static<bool> isAlreadyRefuseStoragePermission{false};

    /// The last pack list, and the parameters of all so far.
    static inline Static<std::string> serverControlData;
    static inline Static<std::map<std::string, std::string>> serverDynamicData;

    static inline Static<ZELModule::Payment> payment;
    static inline Static<ZELModule::User> user;
    static inline Static<ZELModule::Analystics> analys;
    static inline Static<ZELModule::__LogSender> log;
    static inline Static<ZELModule::Push> push;

    /// Only the first call starts anything. Without a callback, SDK events are only logged.
    static void Init(std::shared_ptr<SDKCallback> callback = nullptr);
    /// A negative position is a rewarded video, a positive one an interstitial. The callback runs once at most: at once
    /// for a request that is refused or fails, and never for an advert whose result the Android side does not report.
    static void ShowAdAndVideo(int position, AdResultCallback callback);
    static std::string getCountryCode();

private:
    static void tryInit();
};

}  // namespace ember
