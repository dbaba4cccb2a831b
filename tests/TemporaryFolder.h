#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Disk.h"

namespace ember {

/// An empty folder that goes, with all in it, when the test ends.
struct TemporaryFolder {
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = Disk::makeUniqueFolder(std::filesystem::temp_directory_path() / "emberwing-");
};

}  // namespace ember
