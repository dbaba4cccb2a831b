#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// File operations that survive a crash or a power cut. Those that write throw `std::system_error`. Any thread.
namespace ember::Disk {

/// An open file or folder that closes itself.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int number() const { return number_; }

private:
    int number_;
};

std::optional<std::string> read(const std::filesystem::path& file);
/// The file is replaced whole or not at all. Missing folders are made.
void write(const std::filesystem::path& file, std::string_view bytes);
void rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A new, empty folder whose path starts with `prefix`.
std::filesystem::path makeUniqueFolder(const std::filesystem::path& prefix);

}  // namespace ember::Disk
