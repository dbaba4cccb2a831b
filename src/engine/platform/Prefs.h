#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace ember {

/// Thrown by `Engine`'s constructor when another running copy holds the save folder.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The preference store: integers and strings by key. Nobody needs to ask for a save: all that one step wrote is
/// committed together, on another thread, when the step ends.
namespace Prefs {

/// No key needs a text longer than this, the advert configuration included. The store keeps none: one that a save or a
/// caller brings is dropped, and its key reads as missing.
constexpr std::size_t longestText = 256 * 1024;

/// A text that holds a number reads as that number, its fraction dropped and beyond an int the nearest one, however far
/// beyond, infinity included; any other text reads as `fallback`.
int getInt(std::string_view key, int fallback = 0);
/// A key that holds an integer reads as `fallback`.
std::string getString(std::string_view key, std::string_view fallback = {});
bool has(std::string_view key);

void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void clear();

/// What the next start would find, as one object sorted by key. Waits for the commits that are under way.
Json committed();

// Called by the platform layer alone.
/// An empty folder keeps everything in memory. `preset` is an object of integers and strings to put in first.
void open(const std::string& folder, const Json& preset);
void commit();

}  // namespace Prefs
}  // namespace ember
