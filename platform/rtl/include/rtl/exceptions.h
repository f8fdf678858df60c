// The exception types every layer shares. Errors are exceptions with a message the user can
// read; EAbort is the silent abort that stops an operation without any error window.
#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A failure reported by the database (its text carries the server's error number).
class EDatabaseError : public Exception {
  public:
    using Exception::Exception;
};

// A text that does not convert to the wanted type (number, date, ...).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A calculation whose result does not fit its type (a Currency beyond its 64-bit range).
class EOverflow : public Exception {
  public:
    using Exception::Exception;
};

// A division by zero.
class EZeroDivide : public Exception {
  public:
    using Exception::Exception;
};

// Stops the current operation silently: no error window ever shows it.
class EAbort : public Exception {
  public:
    EAbort() : Exception("Operation aborted") {}
};

[[noreturn]] inline void Abort() {
    throw EAbort();
}

}  // namespace rtl
