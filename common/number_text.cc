/*
 * Converts numbers to plain decimal text and keyed text back to numbers. The real overloads share
 * RealText, which takes the digits and exponent from printf's scientific form and places the point
 * itself. ValueOfText goes the other way by collecting the usable characters before converting
 * them.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vrd {

std::string NumberToText(int value) { return std::to_string(value); }
std::string NumberToText(long long value) { return std::to_string(value); }

namespace {

// value to `significant` digits in plain decimal form.
std::string RealText(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  if (value == 0) return "0";
  char buf[64];
  // One digit stands before the point, so significant - 1 go after it. Rounding happens here, and
  // a carry such as 9.99... to 10 already shows in the exponent.
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  // buf: [-]d.ddddde[+-]xx
  std::string s(buf);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  // 0.05 has digits "5" and exponent -2, so pointAt is -1 and the text is ".05". 1200 has digits
  // "12" and pointAt 4, giving "1200"; 1234.5 splits after four digits.
  const int pointAt = exponent + 1;  // digits before the point
  if (pointAt <= 0) {
    out = "." + std::string(size_t(-pointAt), '0') + digits;
  } else if (size_t(pointAt) >= digits.size()) {
    out = digits + std::string(size_t(pointAt) - digits.size(), '0');
  } else {
    out = digits.substr(0, size_t(pointAt)) + "." + digits.substr(size_t(pointAt));
  }
  return negative ? "-" + out : out;
}

}  // namespace

// Seven digits hide the tail a float shows once widened to double, so 0.1f gives ".1".
std::string NumberToText(float value) { return RealText(double(value), 7); }
std::string NumberToText(double value) { return RealText(value, 16); }

double ValueOfText(std::string_view text) {
  // The number part: blanks skipped, an optional sign, digits and at most one point.
  std::string number;
  bool point = false;
  bool digits = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (number.empty() && (c == '-' || c == '+')) {
      number += c;
    } else if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  const bool negative = number[0] == '-';
  // from_chars accepts no leading plus, so the sign is stepped over here and a minus is applied at
  // the end.
  const char* first = number.data() + ((number[0] == '-' || number[0] == '+') ? 1 : 0);
  double value = 0;
  // from_chars reads the text to the nearest double, whatever the locale.
  std::from_chars(first, number.data() + number.size(), value);
  return negative && value != 0 ? -value : value;  // never a negative zero
}

int RoundToInt32(double value) {
  // NaN fails both range comparisons below, so it is handled first. The limits are checked before
  // the cast because converting an out-of-range double to int is undefined.
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(r);
}

}  // namespace vrd
