#pragma once
// Encodes a clip as Ogg Vorbis (VBR at the clip's quality). The stream serial comes from the
// clip's name, so the same samples always give the same bytes.
#include <filesystem>
#include <string>

#include "Sound.h"

namespace soundgen {

class OggWriter {
public:
    // False, with the reason in `error`, when the encoder refuses or the file cannot be written.
    static bool Write(const std::filesystem::path& path, const Sound& sound, std::string& error);
};

}  // namespace soundgen
