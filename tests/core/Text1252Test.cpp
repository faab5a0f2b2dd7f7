// Telling UTF-8 from single-byte text, as a maze file's messages quote its lines.
#include <gtest/gtest.h>

#include <string>

#include "core/Text1252.h"

namespace gangflur {
namespace {

TEST(Utf8, WellFormedSequencesOnly) {
    struct TCase {
        const char* name;
        std::string bytes;
        bool utf8;
    };
    const TCase cases[] = {
        {"empty", "", true},
        {"ASCII", "16\r\n", true},
        {"two bytes", "f\xC3\xBCnf", true},
        {"three bytes", "\xE2\x80\xA6", true},
        {"four bytes", "\xF0\x9F\x99\x82", true},
        {"the highest character", "\xF4\x8F\xBF\xBF", true},
        {"the mark", "\xEF\xBB\xBF", true},
        {"a Windows-1252 umlaut", "2\xE4", false},
        {"a following byte alone", "\x80", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"no lead byte above F4", "\xF5\x80\x80\x80", false},
        {"cut short at the end", "f\xC3", false},
        {"cut short before ASCII", "\xE2\x80x", false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.name;
    }
}

} // namespace
} // namespace gangflur
