// SPDX-License-Identifier: GPL-3.0-or-later
// Errors that end a user event: the program-wide handler absorbs them (error code 200).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace molvena {

// Base of every error that the event entry catches and hands to the program-wide handler.
class tprogrammfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A calculation error: division by zero, invalid operation, overflow.
class trechenfehler : public tprogrammfehler {
public:
    using tprogrammfehler::tprogrammfehler;
};

// An input/output error of the data or settings files; the text is the platform's German message.
class tdateifehler : public tprogrammfehler {
public:
    using tprogrammfehler::tprogrammfehler;
};

// Checked floating-point division: a zero divisor (also 0 / 0) or an infinite or invalid result
// raises trechenfehler instead of producing inf or NaN.
double geteilt(double zaehler, double nenner);
long double geteilt(long double zaehler, long double nenner);

// A finite result of a multiplication or sum; overflow to infinity raises trechenfehler.
double endlich(double wert);

// 32-bit arithmetic that raises trechenfehler instead of overflowing.
std::int32_t addiert32(std::int32_t a, std::int32_t b);
std::int32_t multipliziert32(std::int32_t a, std::int32_t b);

} // namespace molvena
