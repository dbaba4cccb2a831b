#pragma once

#include <string>

namespace ember {

class SDKCallbackInf;

enum class KPlatType { VX, IOS, CN };

/// Chooses what stands behind each of the facade's modules: one implementation in the editor, another on a device.
namespace ZELControl {

constexpr KPlatType mPlat = KPlatType::CN;

class IUser {
public:
    virtual ~IUser() = default;
    virtual void doInit(SDKCallbackInf& inf) = 0;
    virtual int getNeverReadMailNum() = 0;
    virtual std::string getCountry() = 0;
};

class IPayment {
public:
    virtual ~IPayment() = default;
    virtual void doInit() {}
};

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Init() {}
};

class IAnaly {
public:
    virtual ~IAnaly() = default;
    virtual void Init() {}
};

IUser& getUserImpl();
IPayment& getPayImpl();
ILog& getLogImpl();
IAnaly& getAnalyImpl();

}  // namespace ZELControl
}  // namespace ember
