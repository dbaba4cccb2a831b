/*
 * Turns a name into a file below the save folder, or into an entry of a map when that folder is
 * empty. Both live in one `Store` per game, and each read or write chooses between them afresh.
 * Names pass `staysInside` before either is touched.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "engine/platform/Disk.h"

namespace ember::Files {
namespace fs = std::filesystem;
namespace {

struct Store {
    std::string folder;
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> inMemory;
};

bool staysInside(std::string_view name) {
    const auto isPlain = [](const std::string& piece) { return !piece.empty() && piece != ".."; };
    // A zero byte would end the path early in a system call, so that another file than the one
    // checked would open. Empty pieces are refused because joining an absolute name would discard
    // the folder; "a/../b" fails on its middle piece.
    return name.find('\0') == std::string_view::npos && std::ranges::all_of(split(name, '/'), isPlain);
}

}  // namespace

std::optional<std::string> read(std::string_view name) {
    if (!staysInside(name)) return std::nullopt;
    const Store& store = perGame<Store>();
    if (!store.folder.empty()) return Disk::read(fs::path(store.folder) / name);
    const auto found = store.inMemory.find(name);
    return found == store.inMemory.end() ? std::nullopt : std::optional(found->second);
}

bool write(std::string_view name, std::string_view bytes) {
    Store& store = perGame<Store>();
    try {
        // Inside the `try`, so that a refused name ends like a failed disk write.
        if (!staysInside(name)) fail("that is no name inside the save folder");
        if (store.folder.empty()) {
            store.inMemory[std::string(name)] = bytes;
        } else {
            Disk::write(fs::path(store.folder) / name, bytes);
        }
        return true;
    } catch (const std::exception& error) {
        Console::error(concat("cannot write ", name, ": ", error.what()));
        return false;
    }
}

std::optional<std::string> readFromPackage(std::string_view name) {
    const AndroidSide* side = Android::side();
    return side ? side->packageFile(name) : std::nullopt;
}

const std::string& saveFolder() {
    return perGame<Store>().folder;
}

std::string defaultSaveFolder(std::string_view gameName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is ignored, as the XDG rules ask.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / gameName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / gameName;
}

void open(std::string saveFolder) {
    // Entries written to memory before a folder is set are neither moved to it nor read again
    // while it is set.
    perGame<Store>().folder = std::move(saveFolder);
}

}  // namespace ember::Files
