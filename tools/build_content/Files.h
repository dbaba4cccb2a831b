#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Each of these throws std::runtime_error when it fails.
namespace ember {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
/// All of it or nothing, so that a build that is cut short leaves no half file. Makes the folders it needs.
void writeFile(const fs::path& file, std::string_view bytes);
/// Every file below `folder`, relative to it and sorted.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// Runs a program without a shell. What it prints goes to `log`, and into the error if it fails.
void runProgram(std::vector<std::string> command, const fs::path& log);

}  // namespace ember
