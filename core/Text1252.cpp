// Windows-1252, the single-byte code of maze files and help pages, turned into UTF-8.
#include "core/Text1252.h"

#include <array>

namespace gangflur {

// Maps each byte to its Unicode character, through a table for 0x80 to 0x9F and by its own number
// elsewhere, then writes that character as one, two or three UTF-8 bytes.
char32_t FromWindows1252(unsigned char byte) {
    // 0x80..0x9F; the rest of the code is Latin-1.
    static constexpr std::array<char32_t, 32> High{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (byte >= 0x80 && byte <= 0x9F) {
        return High[byte - 0x80];
    }
    return byte;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string text;
    // This is only a lower bound, since characters from 0x80 on take more than one byte.
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const char32_t code = FromWindows1252(static_cast<unsigned char>(ch));
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            // For example, 0xFC gives 0xC3 0xBC.
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Byte 0x80 becomes 0x20AC and is written as 0xE2 0x82 0xAC. No table entry needs a
            // fourth byte.
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The bytes that follow a lead byte, and the range of the first of them, which rules
        // out overlong forms, surrogates and what lies beyond U+10FFFF.
        std::size_t following = 0;
        unsigned char least = 0x80;
        unsigned char most = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            least = lead == 0xE0 ? 0xA0 : 0x80;
            most = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            least = lead == 0xF0 ? 0x90 : 0x80;
            most = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - i <= following) {
            return false;
        }
        for (std::size_t k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? least : 0x80) || next > (k == 1 ? most : 0xBF)) {
                return false;
            }
        }
        i += following + 1;
    }
    return true;
}

} // namespace gangflur
