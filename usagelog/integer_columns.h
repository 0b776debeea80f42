// A whole number right-aligned with blanks in a column of "#" places, or a row of "*" when it
// does not fit: what FormatMask gives for an integer through a mask without a point, done
// without its general work, for the columns the scan fills for every match.
#pragma once

#include <cstddef>
#include <string>

namespace vrd {

// Writes the column into out[0..width); no allocation, for the scan's inner loop.
inline void PutIntegerColumn(char* out, long long value, size_t width) {
  char digits[24];
  size_t n = 0;
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  do {
    digits[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[n++] = '-';
  if (n > width) {
    for (size_t i = 0; i < width; ++i) out[i] = '*';
    return;
  }
  const size_t blanks = width - n;
  for (size_t i = 0; i < blanks; ++i) out[i] = ' ';
  for (size_t i = 0; i < n; ++i) out[blanks + i] = digits[n - 1 - i];
}

}  // namespace vrd
