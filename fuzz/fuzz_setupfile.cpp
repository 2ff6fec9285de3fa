// Reads arbitrary bytes as a setup file. Whatever is refused is refused with a SetupError and
// nothing else; whatever reads is written, reads back as the same setup, and is written again
// byte for byte.
#include "pages/roadswheels/setupfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup setup;
    try {
        setup = readSetup(std::string_view(reinterpret_cast<const char*>(data), size), ",");
    } catch (const SetupError&) {
        return 0; // anything else escaping is a crash
    }
    const std::string written = writeSetup(setup);
    const Setup again = readSetup(written, ".");
    if (!(again == setup) || writeSetup(again) != written) {
        std::fprintf(stderr, "a setup read does not round-trip:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}
