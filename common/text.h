// Small text helpers: the suite's texts are bytes (code page 437), blank-padded.
#pragma once

#include <string>
#include <string_view>

namespace vrd {

inline std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}
inline std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}
inline std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }
// Bytes of a data file's text as a tool's message shows them: printable ASCII as it is, every
// other byte (and the backslash) as \xNN, so that nothing from a file reaches the terminal as a
// control.
inline std::string Shown(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += char(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
// Cut to width, or padded on the right with blanks.
inline std::string PadRight(std::string_view s, size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}
// Upper case for the letters a to z only, as the suite's searches do.
inline std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

}  // namespace vrd
