/*
 * Replaces a file by writing a draft beside it, syncing the draft, renaming it over the target and
 * syncing the folder, in that order. Renaming before the first sync could leave the new name on
 * unwritten bytes after a power cut. Reading reports failure as an empty optional, while the other
 * operations throw.
 */
#include "engine/platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ember::Disk {
namespace fs = std::filesystem;
namespace {

constexpr mode_t ownerOnly = 0600;

[[noreturn]] void throwLastError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

void writeAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        // An interrupted call has written nothing and is repeated; a short write drops only the
        // bytes that went out.
        if (written < 0 && errno != EINTR) throwLastError(path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (::fsync(file.number()) != 0) throwLastError(path);
}

}  // namespace

Descriptor::Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, ownerOnly)) {
    // Throwing here skips the destructor, so no negative number reaches `close`.
    if (number_ < 0) throwLastError(path);
}

Descriptor::~Descriptor() {
    ::close(number_);
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code unreadable;
    std::ifstream stream(file, std::ios::binary);
    // A folder may open as a stream as well, hence the second test.
    if (!stream || !fs::is_regular_file(file, unreadable)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // In the same folder, because a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".new";
    try {
        writeAndSync(draft, bytes);
        Disk::rename(draft, file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    // The new name lives in the folder, which has to reach the disk too.
    ::fsync(Descriptor(to.parent_path(), O_RDONLY | O_DIRECTORY).number());
}

fs::path makeUniqueFolder(const fs::path& prefix) {
    fs::create_directories(prefix.parent_path());
    std::string pattern = prefix.string() + "XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` then holds the real path.
    if (!::mkdtemp(pattern.data())) throwLastError(prefix);
    return pattern;
}

}  // namespace ember::Disk
