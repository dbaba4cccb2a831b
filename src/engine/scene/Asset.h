#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The one lasting copy of `text`.
const std::string& intern(std::string_view text);

/// The name of a file of the content. Scene data writes it without folder and extension, and it must exist.
template <class Kind>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string_view name) : name_(&intern(name)) {}

    explicit operator bool() const { return name_ != nullptr; }
    bool operator==(const Asset&) const = default;
    /// The same address for the same name, so it can key a cache.
    const std::string& name() const { return name_ ? *name_ : intern(""); }
    /// Relative to the content folder.
    std::string file() const { return std::string(Kind::folder) + "/" + name() + Kind::extension; }

private:
    const std::string* name_ = nullptr;
};

struct PictureFile {
    static constexpr const char* folder = "pictures";
    static constexpr const char* extension = ".svg";
};
struct SoundFile {
    static constexpr const char* folder = "sounds";
    static constexpr const char* extension = ".ogg";
};

using Sprite = Asset<PictureFile>;
using AudioClip = Asset<SoundFile>;

}  // namespace ember
