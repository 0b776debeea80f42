// Numbers as text: the form in which numbers are handed to FormatMask, and the value of a
// keyed text.
#pragma once

#include <string>
#include <string_view>

namespace vrd {

// Integers: the decimal digits, "-" in front when negative.
std::string NumberToText(int value);
std::string NumberToText(long long value);
// Reals: fixed-point text rounded to 7 significant digits (single) or 16 (double), without
// trailing zeros, without a point when whole, without a zero in front of the point below 1
// (.5, -.5). Never an exponent: large magnitudes are written out in full.
std::string NumberToText(float value);
std::string NumberToText(double value);

// The value of a keyed number: blanks anywhere are skipped, then an optional sign, digits and
// at most one point are read up to the first other character. No digits gives 0.
double ValueOfText(std::string_view text);

// A value rounded to the nearest whole number, halves to even, held in 32 bits (clamped).
int RoundToInt32(double value);

}  // namespace vrd
