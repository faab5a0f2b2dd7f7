// The runtime's conversion of text to a signed 32-bit integer, and the additions' plain
// decimal numbers.
#include "core/IntText.h"

#include <algorithm>
#include <string>

#include "core/Errors.h"

namespace gangflur {

namespace {

// Turns text into integers by two separate routes. TryStrToInt drops leading spaces, picks
// hexadecimal or decimal by the prefix and hands the rest to ReadHex or ReadDecimal, which refuse
// the whole text at the first character that does not fit; StrToInt turns that refusal into an
// exception. DecimalDigits stands apart: it takes digits only and clamps a large number instead of
// refusing it.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> ReadHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char ch : digits) {
        const int digit = HexDigit(ch);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the 64-bit value cannot wrap however long the text is;
        // leading zeros do not count.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    // The bits are kept, not the amount: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ReadDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        return ReadHex(text.substr(1));
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return ReadHex(text.substr(2));
    }
    // A sign before a hexadecimal prefix ends up here, so "-$10" is refused at the "$".
    return ReadDecimal(text);
}

std::optional<std::int64_t> DecimalDigits(std::string_view text, std::int64_t limit) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char ch : text) {
        // Clamped at every digit, so length alone cannot overflow it while limit * 10 + 9 fits in
        // 64 bits: with limit 100, "1234" goes 1, 12, 100, 100.
        value = std::min<std::int64_t>(value * 10 + (ch - '0'), limit);
    }
    return value;
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) {
        return *value;
    }
    throw EConvertError(std::string(text));
}

} // namespace gangflur
