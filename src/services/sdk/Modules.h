#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "services/sdk/AdResult.h"

namespace ember {

class SDKCallbackInf;

/// The five modules behind `ZELSDK`. Each hands on to the platform's implementation, or to the ad module.
namespace ZELModule {

class Payment {
public:
    void Init();
};

class User {
public:
    /// The receiver of the game center's events; empty until `Init`.
    Ref<SDKCallbackInf> callback;

    void Init();
    int getNeverReadMailNum() const;
    std::string getCountryCode() const;
    Ref<SDKCallbackInf> getInf() const { return callback; }
};

class Analystics {
public:
    void Init();
};

class __LogSender {
public:
    void Init();
};

class Push {
public:
    void Init();
    void ShowAdAndVideo(int position, AdResultCallback callback);
};

}  // namespace ZELModule
}  // namespace ember
