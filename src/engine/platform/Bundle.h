#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// A content bundle: one gzip stream of a JSON object that maps level names to level data. It can hold nothing else,
/// and gzip's checksum and length guard it on the way. Any thread.
namespace ember::Bundle {

/// Level name to the text of its file.
using Contents = std::map<std::string, std::string>;

/// The levels that bundle.json lists in a folder of built content. Throws when one is missing.
Contents collect(const std::filesystem::path& contentFolder);
/// Checks nothing: that is the receiver's task.
std::string pack(const Contents& contents);
/// Throws, saying why, when the bytes are not one whole, sound bundle.
Contents unpack(std::string_view bytes);
/// What `keep` made in `folder`, held to the same bounds as what `unpack` gives.
Contents read(const std::filesystem::path& folder);
/// Writes the bundle beside `folder`, laid out like the content, whole or not at all, and gives where. Throws when it
/// cannot.
std::filesystem::path draft(const Contents& contents, const std::filesystem::path& folder);
/// Makes the draft `folder` at once; a draft is removed if it cannot become one. Throws when there is none after.
void keep(const std::filesystem::path& draft, const std::filesystem::path& folder);

}  // namespace ember::Bundle
