// A whole number right-aligned with blanks in a column of "#" places, or a row of "*" when it
// does not fit: what FormatMask gives for an integer through a mask without a point, done
// without its general work, for the columns the scan fills for every match.
#pragma once

#include <string>

namespace vrd {

inline std::string IntegerColumn(long long value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() > width) return std::string(width, '*');
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace vrd
