#include "engine/ui/Utf8.h"

#include <bit>

namespace brumvale {

std::u32string DecodeUtf8(std::string_view text) {
    const auto byte = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        // A first byte's leading ones count the bytes of its sequence; a following byte has exactly one.
        const int length = std::countl_one(byte(i));
        char32_t code = byte(i++) & (0x7f >> length);
        int read = 1;
        for (; read < length && i < text.size() && std::countl_one(byte(i)) == 1; ++read) {
            code = code << 6 | (byte(i++) & 0x3f);
        }
        const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
        decoded += wellFormed ? code : U'?';
    }
    return decoded;
}

}  // namespace brumvale
