/*
 * Converts raw field bytes and reals to UTF-8 text, decimal text and integers. A number that has
 * no faithful result gives nullopt, leaving the caller to decide what to store. DecimalText yields
 * digits that ScaledDecimal can read back, unless they hold an exponent, which it refuses.
 */
#include "export/field_values.h"

#include <cmath>

#include "common/number_text.h"
#include "host/cp437.h"

namespace vrd::exporting {

namespace {

// ".5" becomes "0.5" and "-.5" becomes "-0.5"; other text passes unchanged.
std::string WithLeadingZero(std::string text) {
  if (!text.empty() && text[0] == '.') return "0" + text;
  if (text.size() > 1 && text[0] == '-' && text[1] == '.') return "-0" + text.substr(1);
  return text;
}

}  // namespace

std::string Utf8OfCp437(std::string_view bytes) {
  // Byte 0 and the blank both end up as blanks, and trailing ones are cut.
  size_t n = bytes.size();
  while (n > 0 && (bytes[n - 1] == ' ' || bytes[n - 1] == '\0')) --n;
  bytes = bytes.substr(0, n);
  // Bytes 0x20 to 0x7E are the same in both encodings, so such text is copied whole.
  bool plain = true;
  for (const char b : bytes) plain = plain && uint8_t(b) >= 0x20 && uint8_t(b) < 0x7F;
  if (plain) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (const char b : bytes) {
    const auto u = uint8_t(b);
    if (u >= 0x20 && u < 0x7F) {
      out += b;
    } else {
      AppendGlyphUtf8(u, out);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Kept apart from the double overload: a single widened first would show the extra digits of its
// binary value.
std::optional<std::string> DecimalText(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  return WithLeadingZero(NumberToText(value));
}

std::optional<std::string> DecimalText(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return WithLeadingZero(NumberToText(value));
}

std::optional<int64_t> ScaledDecimal(std::string_view decimal, int places) {
  size_t i = 0;
  const bool negative = i < decimal.size() && decimal[i] == '-';
  if (negative) ++i;
  // Leaves room for one more digit and the final round-up without overflow.
  constexpr int64_t kMost = INT64_MAX / 10 - 10;
  int64_t units = 0;
  int fraction = -1;  // places read after the point; -1 before it
  bool roundUp = false;
  for (; i < decimal.size(); ++i) {
    const char c = decimal[i];
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (fraction >= places) {
      // Only the first dropped digit decides: at 2 places 2.345 gives 235, 2.3449 gives 234.
      if (fraction == places) roundUp = c >= '5';
      ++fraction;
      continue;
    }
    if (units > kMost) return std::nullopt;
    units = units * 10 + (c - '0');
    if (fraction >= 0) ++fraction;
  }
  // Pads missing places: "12" at 2 places becomes 1200.
  for (int f = std::max(fraction, 0); f < places; ++f) {
    if (units > kMost) return std::nullopt;
    units *= 10;
  }
  if (roundUp) ++units;
  // The sign comes last, so -2.345 rounds to -235.
  return negative ? -units : units;
}

std::optional<int64_t> WholeNumberOf(double value) {
  if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 9007199254740992.0) return std::nullopt;
  return int64_t(value);
}

}  // namespace vrd::exporting
