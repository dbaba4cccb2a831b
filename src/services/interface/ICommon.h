#pragma once

#include <memory>
#include <string>

namespace ember {

/// The account and compliance services of the game center. The defaults are those of a platform that has none.
class ICommon {
public:
    static std::unique_ptr<ICommon> forThisPlatform();
    virtual ~ICommon() = default;

    // Both say whether the request went out. Its answer is then a message to that object and method.
    virtual bool AccountCancellation(const std::string& /*objectName*/, const std::string& /*methodName*/) {
        return false;
    }
    virtual bool OpenWebPagePort(const std::string& /*url*/, const std::string& /*closeCBObjName*/,
                                 const std::string& /*closeCBMethodName*/) {
        return false;
    }

    virtual std::string getGameLicense() { return {}; }
    virtual void ShowPersionInfo(const std::string& /*nickname*/) {}
    virtual void ShowSDKInfo() {}
};

}  // namespace ember
