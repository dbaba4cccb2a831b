#pragma once

#include <functional>
#include <string>

#include "engine/platform/Network.h"
#include "engine/scene/Component.h"

namespace ember {

/// Finds out where the network ends: it pings a public resolver and then the log server, once.
class OrvoPing : public Component {
public:
    static constexpr int STATUS_UNKOWN = -1, STATUS_SUCCESS = 0, STATUS_TIMEOUT = 1, STATUS_ERROR = 2;

    /// Each may end in ":port". An empty one counts as an error.
    std::string dnsHost, logServerHost;
    /// The seconds that each has left to answer in.
    float DNSTime = 3, NQIPTime = 3;
    SCENE_FIELDS(dnsHost, logServerHost, DNSTime, NQIPTime)

    bool IsStart = false, IsFinish = false;

    /// `callback` gets an empty text when both answered, else "70001-" (the resolver) or "70002-" and the status.
    void StartPing(std::function<void(const std::string&)> callback);
    void onFrame() override;

private:
    int probe(const std::string& host, float& secondsLeft);
    void finish(const std::string& result);

    std::function<void(const std::string&)> mCallback;
    TransferHandle PingObj;
};

}  // namespace ember
