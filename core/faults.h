// The errors that stop a click handler, and arithmetic that raises them.
//
// Every real of the program is an extended (80-bit) long double. A division by zero, an invalid
// operation or an overflow is an error, never a silent infinity or not-a-number; underflow and
// loss of precision are not errors. The faults are detected explicitly where they can arise
// rather than through the hardware flags, which the optimiser does not preserve.
#pragma once

#include "core/real.h"

#include <stdexcept>
#include <string>

// Base of everything the program throws. message() is what the error box shows; unlike what(),
// it keeps a text that holds a NUL character whole.
class BumpwalkError : public std::runtime_error {
public:
    explicit BumpwalkError(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A text for a message: its first 80 characters, and three dots when it is longer, never cutting
// a UTF-8 character in two; a longer text would make the error box unreadably large.
std::string shortenedText(const std::string& text);

// The faults' messages are in the user's language (core/spoken.h).

// A text that is not a number; the message names the text.
class ConversionError : public BumpwalkError {
public:
    explicit ConversionError(const std::string& text);
};

class ZeroDivideError : public BumpwalkError {
public:
    ZeroDivideError();
};

class InvalidOperationError : public BumpwalkError {
public:
    InvalidOperationError();
};

class OverflowError : public BumpwalkError {
public:
    OverflowError();
};

// The result of an operation on finite operands: an infinity is an overflow, a not-a-number an
// invalid operation.
Real checked(Real result);

// a / b: a zero divisor is a division by zero, or an invalid operation when a is zero too.
Real divide(Real a, Real b);

// Natural logarithm: of zero a division by zero, of a negative number an invalid operation.
Real logarithm(Real x);

// Clears the floating-point status flags after a handler stopped on a fault.
void resetFloatingPointState();
