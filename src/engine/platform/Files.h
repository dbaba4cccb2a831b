#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The game's own files, named relative to the save folder: "configs/ads.conf". A name that leads out of the folder
/// is refused. Without a save folder they are kept in memory.
namespace ember::Files {

/// Nothing when it is missing or unreadable.
std::optional<std::string> read(std::string_view name);
/// Replaces the file whole or not at all, making its folders. False, with a console line, when that failed.
bool write(std::string_view name, std::string_view bytes);

/// A file inside the installed Android package, such as "assets/cha.chg".
std::optional<std::string> readFromPackage(std::string_view name);

/// Empty when nothing is kept on disk.
const std::string& saveFolder();
/// The player's own place for it, under the XDG data folder.
std::string defaultSaveFolder(std::string_view gameName);

/// Called by the platform layer alone.
void open(std::string saveFolder);

}  // namespace ember::Files
