// Reads arbitrary texts as number fields and writes back what it read. The first byte picks the
// separator and the decimals, the rest is the field's text.
#include "catenary/numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, const std::string& written, const std::string& again) {
    std::fprintf(stderr, "%s: '%s' then '%s'\n", what, written.c_str(), again.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = (data[0] & 1) != 0 ? "," : ".";
    const int decimals = (data[0] & 2) != 0 ? 3 : 2;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    Real value = 0;
    try {
        value = readNumber(text, separator);
    } catch (const ConversionError&) {
        return 0; // anything else escaping is a crash
    }
    const std::string written = formatFixed(value, decimals, 6, separator);
    if (!std::isfinite(value)) {
        fail("read a value that is not finite", written, "");
    }
    // Below 10^15 a written value has at most 18 significant digits, which an extended real
    // holds exactly enough to be written the same way again.
    if (std::fabs(value) < 1e15L) {
        const std::string again =
            formatFixed(readNumber(written, separator), decimals, 6, separator);
        if (again != written) {
            fail("written value reads back differently", written, again);
        }
    }
    return 0;
}
