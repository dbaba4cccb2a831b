#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace ember::Audio {

using Samples = std::vector<std::int16_t>;

/// A sound file as the content build makes them, decoded bit by bit. Any other file is reported, and reads as empty.
class OggFile {
public:
    explicit OggFile(const std::string& path);
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile();

    /// Appends the next few frames; false at the end.
    bool readSome(Samples& samples);
    Samples readRest();
    void rewind();

private:
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace ember::Audio
