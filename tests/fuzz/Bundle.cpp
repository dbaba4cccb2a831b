// The content bundle as it could arrive from the network. An input that begins with 'z' is gzipped here first, so that
// the text inside reaches the checks behind the checksum; any other is taken as the bytes that came. The bundle is
// refused with a reason, or it is a set of levels with plain names that packs and unpacks to itself.

#define ZLIB_CONST
#include "engine/platform/Bundle.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "Fuzz.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

std::string gzipped(std::string_view text) {
    constexpr int gzipOnly = 16 + MAX_WBITS;
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(text.data()), .avail_in = static_cast<uInt>(text.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipOnly, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    deflate(&stream, Z_FINISH);
    bytes.resize(stream.total_out);
    deflateEnd(&stream);
    return bytes;
}

[[noreturn]] void reject(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

bool isPlainName(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    const std::string_view input = Fuzz::textOf(data, size);
    const std::string bytes = input.starts_with('z') ? gzipped(input.substr(1)) : std::string(input);
    Bundle::Contents contents;
    try {
        contents = Bundle::unpack(bytes);
    } catch (const std::runtime_error& refusal) {
        if (std::string_view(refusal.what()).starts_with("bad bundle: ")) return 0;
        reject(concat("refused without a reason: ", refusal.what()));
    }
    for (const auto& [name, level] : contents) {
        const std::optional<Json> parsed = Json::parse(level);
        if (!isPlainName(name) || !parsed || !parsed->isArray()) reject("accepted a level that is not one: " + name);
    }
    if (Bundle::unpack(Bundle::pack(contents)) != contents) reject("the levels do not pack to themselves");
    return 0;
}
