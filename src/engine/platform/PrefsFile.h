#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/Disk.h"

namespace ember {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The preferences on disk: one SQLite file in a folder that this process has to itself. One thread at a time.
class PrefsFile {
public:
    static constexpr const char* name = "prefs.db";

    /// Throws `SaveInUse`.
    explicit PrefsFile(const std::filesystem::path& folder);

    /// Gives nothing, and tells the player why, when the file is damaged or cannot be read.
    PrefValues load();
    /// False when a save is there that could be neither read nor set aside; storing would destroy it.
    bool mayStore() const { return mayStore_; }
    /// Replaces all values in one durable transaction. Throws, leaving the old ones, when it cannot. A file that was
    /// read but whose table takes no writes is set aside, and the values start a new one.
    void store(const PrefValues& values);

private:
    void claimFolder();
    /// Tells the player, with what follows for their progress.
    void setAside(std::string_view whatFollows);

    std::filesystem::path path_;
    std::optional<Disk::Descriptor> claim_;
    bool mayStore_ = true;
    bool hasWrittenAfresh_ = false;
};

}  // namespace ember
