// Values that the command line knows by an id and the windows by a German name, in one table
// per kind, listed in the order of their enumeration.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace gangflur {

template <class TValue> struct TNamedValue {
    TValue value;
    std::string_view id;
    std::string_view name;
};

template <class TValue, std::size_t Count>
constexpr const TNamedValue<TValue>& EntryOf(const TNamedValue<TValue> (&table)[Count],
                                             TValue value) {
    return table[static_cast<std::size_t>(value)];
}

// The value of this id; none for an id the table does not hold.
template <class TValue, std::size_t Count>
constexpr std::optional<TValue> ValueOfId(const TNamedValue<TValue> (&table)[Count],
                                          std::string_view id) {
    for (const TNamedValue<TValue>& entry : table) {
        if (entry.id == id) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace gangflur
