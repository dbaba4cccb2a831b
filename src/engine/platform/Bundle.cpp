/*
 * Packs level files into one gzip stream, unpacks them again and stores them on disk. A sender
 * goes from `collect` to `pack`; a receiver goes through `unpack`, `draft` and `keep`, and `read`
 * loads the kept folder later. Names and sizes are checked in `unpack` and `read`, not on the
 * sending path. Failures leave as exceptions.
 */
#include "engine/platform/Bundle.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/platform/Disk.h"

namespace ember::Bundle {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t maxUnpackedBytes = 16 << 20;
/// Sixteen times the largest of the game's own levels. Together with the bound on its objects, this keeps the check of
/// a level within a step.
constexpr std::size_t maxLevelBytes = 1 << 20;
constexpr std::size_t maxNameLength = 64;
// In zlib, 16 added to the window bits selects the gzip format, so inflating refuses a stream with
// any other header.
constexpr int gzipOnly = 16 + MAX_WBITS;

[[noreturn]] void reject(const std::string& problem) {
    throw std::runtime_error("bad bundle: " + problem);
}

// The stream points into `bytes` without copying, so they must outlive it. The allocator fields
// stay null, which makes zlib use its own.
z_stream streamFrom(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

std::string gzip(std::string_view text) {
    z_stream stream = streamFrom(text);
    int result = deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipOnly, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single `deflate` call finish the stream; the string is then
    // cut to what was written.
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    if (result == Z_OK) result = deflate(&stream, Z_FINISH);
    bytes.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) reject("it could not be packed");
    return bytes;
}

std::string gunzip(std::string_view bytes) {
    z_stream stream = streamFrom(bytes);
    std::string text;
    std::array<Bytef, 1 << 16> chunk{};
    int result = inflateInit2(&stream, gzipOnly);
    // The size is tested between chunks, so the text passes the limit by at most one chunk of 64
    // KiB before unpacking stops. Input that ends early makes `inflate` return an error, which
    // also ends the loop.
    while (result == Z_OK && text.size() <= maxUnpackedBytes) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), stream.next_out);
    }
    inflateEnd(&stream);
    // Comes before the test of the result, because stopping at the limit can leave that at `Z_OK`.
    if (text.size() > maxUnpackedBytes) reject("it is too large");
    // Bytes left over after the end of the gzip stream are refused too.
    if (result != Z_STREAM_END || stream.avail_in != 0) reject("it is cut off or corrupt");
    return text;
}

/// A name becomes a file name, so nothing in it may steer a path.
bool isLevelName(std::string_view name) {
    // Takes an unsigned char because `isalnum` is undefined for negative values. Dots and slashes
    // fail, so "../a" is no level name.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !name.empty() && name.size() <= maxNameLength && std::ranges::all_of(name, isPlain);
}

void checkSize(const std::string& name, const std::string& level) {
    if (level.size() > maxLevelBytes) reject(name + " is larger than " + std::to_string(maxLevelBytes) + " bytes");
}

fs::path levelFile(const fs::path& folder, const std::string& name) {
    return folder / "levels" / (name + ".json");
}

std::string readWhole(const fs::path& file) {
    const std::optional<std::string> text = Disk::read(file);
    if (!text) reject("cannot read " + file.string());
    return *text;
}

}  // namespace

Contents collect(const fs::path& contentFolder) {
    const Json names = Json::parse(readWhole(contentFolder / "bundle.json")).value_or(Json());
    Contents contents;
    for (const Json& name : names.items())
        contents[name.asString()] = readWhole(levelFile(contentFolder, name.asString()));
    return contents;
}

std::string pack(const Contents& contents) {
    std::string members;
    // Names are dumped to get their quotes, but the level text goes in as it is and must already
    // be JSON. The map's order makes equal contents give the same text.
    for (const auto& [name, text] : contents) members += (members.empty() ? "" : ",") + Json(name).dump() + ":" + text;
    return gzip("{" + members + "}");
}

Contents unpack(std::string_view bytes) {
    const std::optional<Json> levels = Json::parse(gunzip(bytes));
    if (!levels || !levels->isObject() || levels->members().empty()) reject("it holds no levels");

    Contents contents;
    for (const auto& [name, level] : levels->members()) {
        if (!isLevelName(name)) reject("a level's name is not a plain word");
        if (!level.isArray()) reject(name + " is not a list of objects");
        // Keeps the level as written out anew, so the size limit applies to this text and not to
        // the bytes received.
        contents[name] = level.dump();
        checkSize(name, contents[name]);
    }
    return contents;
}

Contents read(const fs::path& folder) {
    Contents contents;
    for (const auto& entry : fs::directory_iterator(folder / "levels")) {
        const std::string name = entry.path().stem().string();
        if (!isLevelName(name) || entry.path().extension() != ".json") reject("it holds " + entry.path().string());
        // A missing "levels" folder makes the iterator throw, and one stray entry rejects the
        // whole folder.
        checkSize(name, contents[name] = readWhole(entry.path()));
    }
    if (contents.empty()) reject("it holds no levels");
    return contents;
}

fs::path draft(const Contents& contents, const fs::path& folder) {
    // `+=` extends the last part of the path, so the draft lies beside `folder` and not inside it,
    // where `keep` can rename it into place.
    const fs::path draft = Disk::makeUniqueFolder(fs::path(folder) += ".part-");
    try {
        for (const auto& [name, text] : contents) Disk::write(levelFile(draft, name), text);
    } catch (const std::system_error&) {
        // Errors while cleaning up go here, so that the caller gets the one that stopped the
        // writing.
        std::error_code ignored;
        fs::remove_all(draft, ignored);
        throw;
    }
    return draft;
}

void keep(const fs::path& draft, const fs::path& folder) {
    try {
        Disk::rename(draft, folder);
    } catch (const std::system_error&) {
        std::error_code ignored;
        // The draft goes whatever the cause. If `folder` exists by now, the call still counts as a
        // success.
        fs::remove_all(draft, ignored);
        // Another download of the same bundle may have come first.
        if (!fs::is_directory(folder, ignored)) throw;
    }
}

}  // namespace ember::Bundle
