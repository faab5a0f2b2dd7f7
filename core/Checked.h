// Overflow-checked signed 32-bit arithmetic: every result that does not fit raises EIntOverflow.
#pragma once

#include <cstdint>

#include "core/Errors.h"

namespace gangflur {

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        throw EIntOverflow();
    }
    return result;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        throw EIntOverflow();
    }
    return result;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        throw EIntOverflow();
    }
    return result;
}

// Division truncating toward zero.
inline std::int32_t CheckedDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        throw EDivByZero();
    }
    if (b == -1) {
        return CheckedMul(a, -1);
    }
    return a / b;
}

// Remainder with the sign of the dividend.
inline std::int32_t CheckedMod(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        throw EDivByZero();
    }
    if (b == -1) {
        return 0;
    }
    return a % b;
}

} // namespace gangflur
