#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The game's log. Any thread may write to it.
namespace Console {

void log(std::string_view line);
void warn(std::string_view line);
/// An error that the game noticed and dealt with; it does not count as a failed callback.
void error(std::string_view line);

/// Logs and counts a callback that ended in an exception.
void reportFailure(std::string_view where, std::string_view what);
int failureCount();

/// The most recent lines written since the last call.
std::vector<std::string> takeLines();
/// Whether lines also go to standard error. Off until the program asks for it.
void setEcho(bool isOn);
/// Forgets the lines and the failure count.
void reset();

}  // namespace Console

/// Ends the current callback with an error; the step goes on with the next one.
[[noreturn]] void fail(const std::string& what);

/// Runs one callback of the game so that its failure ends only itself. False if it failed.
template <class Callback>
bool guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Console::reportFailure(where, error.what());
        return false;
    }
}

}  // namespace ember
