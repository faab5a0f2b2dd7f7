// The runtime's conversion of text to a signed 32-bit integer, and the additions' plain
// decimal numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gangflur {

// Leading spaces are skipped. Decimal: an optional "+" or "-", then digits, within the signed
// 32-bit range. Hexadecimal: "$", "x", "X", "0x" or "0X", then at most 8 significant digits,
// no sign; 80000000 and above read as negative. Anything else, a trailing blank included,
// is not an integer.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, raising EConvertError with the whole text when it is not an integer.
std::int32_t StrToInt(std::string_view text);

// The additions' numbers (seeds, counts, steps): decimal digits only, no sign, no blank, read
// as a number saturated at `limit`, so that a long row of digits is told apart from a number in
// range; nothing for anything else (an empty text too).
std::optional<std::int64_t> DecimalDigits(std::string_view text, std::int64_t limit);

} // namespace gangflur
