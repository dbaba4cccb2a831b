#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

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
/// Throws, saying why, to refuse one level of a bundle.
using BundleCheck = std::function<void(const std::string& name, const Json& level)>;

/// Only http and https are spoken. An empty address fails without touching the network.
namespace Network {

Reachability reachability();
/// For whoever knows better than the engine's own look at the machine. With `None`, every transfer fails.
void setReachability(Reachability reachability);

TransferHandle postForm(std::string url, Form form);
/// Times a TCP connection, which needs no privileges. `host` may end in ":port".
TransferHandle ping(std::string host);
/// Fetches the bundle unless the cache has this address and version, and mounts it into `Content`. A bundle enters the
/// cache only once every level in it has passed `check`, one level a step, and fails otherwise; by default each level
/// is built apart, as it would open. A bundle that the cache kept is checked again the first time that a game opens it,
/// and is set aside if it fails, so that the next call fetches it anew.
TransferHandle downloadBundle(std::string url, int version, BundleCheck check = {});

/// Called by the platform layer alone.
void deliver();

}  // namespace Network
}  // namespace ember
