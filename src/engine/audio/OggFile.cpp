/*
 * Decodes Ogg Vorbis files to 16-bit samples through vorbisfile. A null `file_` marks a file that
 * could not be used, and every method checks for it.
 */
#include "engine/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/audio/Mixer.h"
#include "engine/base/Console.h"

namespace ember::Audio {

OggFile::OggFile(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) == 0) {
        const vorbis_info& format = *ov_info(file_.get(), -1);
        // The mixer adds samples as they are, without converting rate or channels, so other
        // formats are turned away.
        if (format.rate == Mixer::sampleRate && format.channels == Mixer::channels) return;
        ov_clear(file_.get());
    }
    file_.reset();
    Console::warn("cannot play " + path);
}

OggFile::~OggFile() {
    if (file_) ov_clear(file_.get());
}

bool OggFile::readSome(Samples& samples) {
    if (!file_) return false;
    constexpr bool isBigEndian = std::endian::native == std::endian::big;
    std::int16_t block[4096];
    // Gives the number of bytes, often less than a full block, 0 at the end, or a negative number
    // for an error. The last two both read as the end.
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(block), sizeof block, isBigEndian, sizeof *block,
                               /*sgned=*/1, nullptr);
    if (bytes > 0) samples.insert(samples.end(), block, block + bytes / sizeof *block);
    return bytes > 0;
}

Samples OggFile::readRest() {
    Samples samples;
    while (readSome(samples)) continue;
    // The mixer keeps these samples, so the spare room left by growing is given back.
    samples.shrink_to_fit();
    return samples;
}

void OggFile::rewind() {
    if (file_) ov_pcm_seek(file_.get(), 0);
}

}  // namespace ember::Audio
