#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ember {

enum class Reachability { None, MobileData, LocalNetwork };

/// Work on the network that goes on beside the game. Its fields change only at the start of a step.
struct Transfer {
    bool isDone = false;
    /// 0 to 1.
    double progress = 0;
    /// Empty unless it has failed.
    std::string error;
    /// The body of a post's answer.
    std::string text;
    /// A ping's round trip; -1 until it is answered.
    int milliseconds = -1;
};

/// Dropping the last handle abandons the transfer.
using TransferHandle = std::shared_ptr<const Transfer>;
using Form = std::vector<std::pair<std::string, std::string>>;

/// Only http and https are spoken. An empty address fails without touching the network.
namespace Network {

Reachability reachability();
/// For whoever knows better than the engine's own look at the machine. With `None`, every transfer fails.
void setReachability(Reachability reachability);

TransferHandle postForm(std::string url, Form form);
/// Times a TCP connection, which needs no privileges. `host` may end in ":port".
TransferHandle ping(std::string host);
/// Fetches the bundle unless the cache has this address and version, and mounts it into `Content`. A bundle enters the
/// cache only once every level in it has been built apart, as it would open, and fails otherwise.
TransferHandle downloadBundle(std::string url, int version);

/// Called by the platform layer alone.
void deliver();

}  // namespace Network
}  // namespace ember
