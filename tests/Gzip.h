/*
 * Packs a string into the gzip format with one deflate call.
 */
#pragma once

#include <zlib.h>

#include <string>

namespace ember {

inline std::string gzip(std::string text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int gzipWrapper = 16 + MAX_WBITS, memoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWrapper, memoryLevel, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings above, and room for the worst case lets a single Z_FINISH
    // complete.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace ember
