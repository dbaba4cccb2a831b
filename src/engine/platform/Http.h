#pragma once

#include <atomic>
#include <stop_token>
#include <string>

#include "engine/platform/Network.h"

/// Blocking requests for worker threads. Each throws when it fails, is refused by the server, or is stopped.
namespace ember::Http {

std::string get(const std::string& url, const std::stop_token& stop, std::atomic<double>& progress);
std::string post(const std::string& url, const Form& form, const std::stop_token& stop);
/// The milliseconds that it took to connect.
int connect(const std::string& host, const std::stop_token& stop);

}  // namespace ember::Http
