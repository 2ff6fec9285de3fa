// Every bit of an extended real, for the failure messages of exact comparisons, written without
// the C library so that it reads the same on every system.
#pragma once

#include "core/faults.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>

// "0x<64-bit mantissa>p<exponent>" as in a hexadecimal literal, or "inf", "-inf", "nan".
inline QByteArray bits(Real value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    QByteArray text = std::signbit(value) ? "-" : "";
    if (value == 0) {
        return text + "0";
    }
    int exponent = 0;
    const Real fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return text + "0x" + QByteArray::number(static_cast<qulonglong>(mantissa), 16) + "p" +
           QByteArray::number(exponent - 64);
}
