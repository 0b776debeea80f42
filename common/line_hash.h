// The link of the audit journal's chain: the SHA-256 of one line (without its line end), as 64
// lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace vrd {

inline constexpr size_t kLineHashDigits = 64;

// The "prev" of the journal's first line: no line came before it.
inline const std::string kNoLineBefore(kLineHashDigits, '0');

std::string LineHash(std::string_view line);

}  // namespace vrd
