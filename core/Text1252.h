// Windows-1252, the single-byte code of maze files and help pages, turned into UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gangflur {

// The Unicode character a Windows-1252 byte stands for; the five unassigned bytes stand for
// the control characters of the same number.
char32_t FromWindows1252(unsigned char byte);

// The text of Windows-1252 bytes as UTF-8.
std::string Utf8FromWindows1252(std::string_view bytes);

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing beyond
// U+10FFFF and no sequence cut short.
bool IsUtf8(std::string_view bytes);

} // namespace gangflur
