// A setup of the roads-and-wheels page as a .bumpwalk file: UTF-8 JSON text (RFC 8259) with the
// format's name and version, the road, its period and the wheel as typed, N, which of the two
// was made last, every parameter with its value, range and step, and the example's name while
// the setup is that example unchanged. docs/setup.schema.json describes the format.
//
// Written text is always the same for the same setup: the keys in a fixed order, two blanks of
// indent, numbers as the shortest decimal that reads back as the same double, non-ASCII text as
// it is. Reading is strict: anything but a setup that this version can show is refused, and the
// error names what is wrong.
#pragma once

#include "core/expression.h"
#include "core/faults.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text that is not a setup this version reads. message() is a sentence in the user's language
// that says why, to follow the file's name ("Cannot open F: " + message()).
class SetupError : public BumpwalkError {
public:
    using BumpwalkError::BumpwalkError;
};

// Which of the pair the page made last: the wheel from the road and its period, or the road from
// the wheel.
enum class SetupMade { Wheel, Road };

// A name the formulas use besides their variables, with its slider's value and range. A step of
// 0 is continuous.
struct SetupParameter {
    std::string name;
    double value = 1;
    double from = -10;
    double to = 10;
    double step = 0;

    bool operator==(const SetupParameter&) const = default;
};

struct Setup {
    std::string road;
    std::string period;
    std::string wheel;
    // N of "Close after N periods".
    int periods = 4;
    SetupMade made = SetupMade::Wheel;
    std::vector<SetupParameter> parameters;
    // The example the setup is, unchanged; empty when it is none.
    std::string example;

    bool operator==(const Setup&) const = default;
};

constexpr int setupVersion = 1;
// Longer texts are refused unread: a setup is a few hundred bytes, the longest a few kilobytes.
constexpr std::size_t maxSetupBytes = 1 << 20;
// N as the page offers it.
constexpr int fewestSetupPeriods = 1;
constexpr int mostSetupPeriods = 12;
// No number of a setup is larger in size.
constexpr double maxSetupNumber = 1e300;

// The text of a setup file. Throws SetupError for a setup that readSetup() would refuse, so
// that every file written reads again.
std::string writeSetup(const Setup& setup);

// Reads a setup file's bytes. Throws SetupError when they are longer than maxSetupBytes, start
// with a byte order mark, are not UTF-8 JSON, hold a key twice, are not a setup or one of a
// newer version, or when a field is missing, unknown, of the wrong type or out of range: a
// formula that does not read (with the parameters as its further names) or does not read as the
// pair made last needs, a parameter name that is not a name of its own or that no formula uses,
// From not below To, a step larger than the range, a value outside it, a number larger than
// maxSetupNumber, N outside the page's, more than Expression::maxParameters parameters, an unknown
// example. Numbers in the message are written with `separator`.
Setup readSetup(std::string_view bytes, std::string_view separator);
