/*
 * Reads an image's format and size from its leading bytes without decoding pixels. Read tries PNG,
 * JPEG, then WebP, and a parser that does not recognise its signature gives none, passing the
 * bytes on. The byte readers do not check bounds, so the parsers test the length before calling
 * them.
 */
#include "ImageHeader.h"

namespace engine {

namespace {

uint32_t Big16(std::string_view b, size_t at) {
    // Through uint8_t because char may be signed, and a byte from 0x80 up would otherwise extend
    // its sign over the higher bits.
    return uint32_t(uint8_t(b[at])) << 8 | uint8_t(b[at + 1]);
}
uint32_t Big32(std::string_view b, size_t at) {
    return Big16(b, at) << 16 | Big16(b, at + 2);
}
uint32_t Little(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    // Starts from the last byte, so the first ends up lowest: 2C 01 gives 300.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

std::optional<ImageHeader> Sized(ImageHeader::Format format, uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    return ImageHeader{format, width, height};
}

// The signature, then the IHDR chunk, which must come first.
std::optional<ImageHeader> Png(std::string_view b) {
    // 24 bytes reach the end of the height: signature 8, chunk length 4, type 4, width 4, height
    // 4.
    if (b.size() < 24 || b.substr(0, 8) != "\x89PNG\r\n\x1a\n" || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Sized(ImageHeader::Format::Png, Big32(b, 16), Big32(b, 20));
}

// Markers up to the first start of frame; a scan before any frame, or a height left to a later
// marker (0), gives none.
std::optional<ImageHeader> Jpeg(std::string_view b) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        const size_t length = Big16(b, at + 2);
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length come one byte of precision, then height before width, ending at at
            // + 9.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return Sized(ImageHeader::Format::Jpeg, Big16(b, at + 7), Big16(b, at + 5));
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// The RIFF container's first chunk: lossy, lossless or extended.
std::optional<ImageHeader> WebP(std::string_view b) {
    if (b.size() < 30 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WEBP") return std::nullopt;
    const std::string_view chunk = b.substr(12, 4);
    constexpr auto kFormat = ImageHeader::Format::WebP;
    if (chunk == "VP8 ") {
        if (b.substr(23, 3) != "\x9d\x01\x2a") return std::nullopt;
        // The low 14 bits are the size; the top two hold a scaling hint.
        return Sized(kFormat, Little(b, 26, 2) & 0x3FFF, Little(b, 28, 2) & 0x3FFF);
    }
    if (chunk == "VP8L") {
        if (uint8_t(b[20]) != 0x2F) return std::nullopt;
        const uint32_t bits = Little(b, 21, 4);
        // Sizes are stored less one, width in the low 14 bits and height in the next 14, so zero
        // bits mean 1 x 1.
        return Sized(kFormat, (bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
    }
    if (chunk == "VP8X") return Sized(kFormat, Little(b, 24, 3) + 1, Little(b, 27, 3) + 1);
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    if (auto png = Png(bytes)) return png;
    if (auto jpeg = Jpeg(bytes)) return jpeg;
    return WebP(bytes);
}

}  // namespace engine
