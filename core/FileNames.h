// File names as text, on every system: a name's extension, and the names of a set of files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gangflur {

// What follows the last dot of the name's last part ("blatt.PDF": "PDF"), unless that part
// begins with the dot; "" for a name without one.
std::string_view ExtensionOf(std::string_view name);
// The same in small letters ("blatt.PDF": "pdf").
std::string LowerExtensionOf(std::string_view name);

// "irrgarten.txt" as the k-th of a set: "irrgarten-3.txt"; a name without an extension gets
// "-3" at its end.
std::string NumberedName(const std::string& name, std::int32_t number);

} // namespace gangflur
