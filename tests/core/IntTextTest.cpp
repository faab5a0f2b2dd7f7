// The runtime's integer conversion, as maze files and settings fields read their numbers.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/IntText.h"

namespace gangflur {
namespace {

// An empty value means that the text is refused.
struct TConversionCase {
    const char* text;
    std::optional<std::int32_t> value;
};

void PrintTo(const TConversionCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class Conversion : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(Conversion, ReadsOrRefuses) {
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().value);
}

// Leading spaces are skipped, but trailing ones, tabs and line ends refuse the text. Decimal
// numbers may carry one sign and must fit into 32 bits. Hexadecimal ones start with $, x or 0x,
// take no sign and are read as a 32-bit pattern: $80000000 is the smallest integer and $FFFFFFFF
// is -1. Leading zeros do not count towards the 32 bits, while $100000000 needs 33 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, Conversion,
    ::testing::Values(
        TConversionCase{"16", 16}, TConversionCase{"  40", 40}, TConversionCase{"+7", 7},
        TConversionCase{"-1", -1}, TConversionCase{"0", 0}, TConversionCase{"000123", 123},
        TConversionCase{"2147483647", 2147483647}, TConversionCase{"-2147483648", INT32_MIN},
        TConversionCase{"2147483648", std::nullopt}, TConversionCase{"-2147483649", std::nullopt},
        TConversionCase{"99999999999999999999", std::nullopt}, TConversionCase{"$1F", 31},
        TConversionCase{"x1f", 31}, TConversionCase{"X10", 16}, TConversionCase{"0x10", 16},
        TConversionCase{"0XfF", 255}, TConversionCase{"$7FFFFFFF", INT32_MAX},
        TConversionCase{"$80000000", INT32_MIN}, TConversionCase{"$FFFFFFFF", -1},
        TConversionCase{"$00000000FFFFFFFF", -1}, TConversionCase{"$100000000", std::nullopt},
        TConversionCase{"-$10", std::nullopt}, TConversionCase{"$", std::nullopt},
        TConversionCase{"0x", std::nullopt}, TConversionCase{"", std::nullopt},
        TConversionCase{"   ", std::nullopt}, TConversionCase{"-", std::nullopt},
        TConversionCase{"+", std::nullopt}, TConversionCase{"16 ", std::nullopt},
        TConversionCase{"1 6", std::nullopt}, TConversionCase{"\t16", std::nullopt},
        TConversionCase{"16\r", std::nullopt}, TConversionCase{"1.5", std::nullopt},
        TConversionCase{"abc", std::nullopt}, TConversionCase{"--1", std::nullopt},
        TConversionCase{"$G", std::nullopt}));

// The leading space would be skipped when reading, yet the message must quote the text with both
// of its spaces.
TEST(Conversion, StrToIntNamesTheWholeTextInItsError) {
    EXPECT_EQ(StrToInt("$10"), 16);
    try {
        StrToInt(" 12a ");
        // Reached when nothing is thrown; it records the failure and returns from the test without
        // throwing.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "' 12a ' ist kein gültiger Integerwert");
    }
}

// The additions' numbers: digits only, saturated at the limit, so that a value out of range is
// seen as one however many digits it has.
TEST(Conversion, DecimalDigitsTakeDigitsOnlyAndSaturate) {
    struct TCase {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const TCase cases[] = {
        {.text = "0", .value = 0},
        {.text = "007", .value = 7},
        {.text = "1000", .value = 1000},
        {.text = "1001", .value = 1001},
        {.text = "123456789012345678901234567890", .value = 1001},
        {.text = "", .value = std::nullopt},
        {.text = "+1", .value = std::nullopt},
        {.text = "-1", .value = std::nullopt},
        {.text = " 1", .value = std::nullopt},
        {.text = "1 ", .value = std::nullopt},
        {.text = "0x10", .value = std::nullopt},
        {.text = "1e3", .value = std::nullopt},
    };
    for (const TCase& c : cases) {
        // The limit 1001 is one above 1000, so 1000 comes back as itself and anything larger as
        // 1001. The 30 digits of the longest case would not fit into 64 bits, so the value has to
        // be held at the limit while reading. Unlike the conversion above, this one takes no sign,
        // space or prefix.
        EXPECT_EQ(DecimalDigits(c.text, 1001), c.value) << c.text;
    }
}

} // namespace
} // namespace gangflur
