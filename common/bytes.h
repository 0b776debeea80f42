// Little-endian fields of fixed-length records, read and written at their byte offsets.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vrd {

using Bytes = std::vector<uint8_t>;

// The readers take a record's bytes wherever they are: in a Bytes, or in place in a larger
// buffer (a piece of a file being scanned).
inline int16_t GetInt16(const uint8_t* b, size_t at) { return int16_t(uint16_t(b[at] | (b[at + 1] << 8))); }
inline int32_t GetInt32(const uint8_t* b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}
inline float GetSingle(const uint8_t* b, size_t at) {
  uint32_t u = uint32_t(GetInt32(b, at));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline double GetDouble(const uint8_t* b, size_t at) {
  uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | b[at + i];
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}
// A text field as stored: width bytes, blanks included.
inline std::string GetText(const uint8_t* b, size_t at, size_t width) {
  return std::string(reinterpret_cast<const char*>(b + at), width);
}

inline int16_t GetInt16(const Bytes& b, size_t at) { return GetInt16(b.data(), at); }
inline int32_t GetInt32(const Bytes& b, size_t at) { return GetInt32(b.data(), at); }
inline float GetSingle(const Bytes& b, size_t at) { return GetSingle(b.data(), at); }
inline double GetDouble(const Bytes& b, size_t at) { return GetDouble(b.data(), at); }
inline std::string GetText(const Bytes& b, size_t at, size_t width) { return GetText(b.data(), at, width); }

inline void PutInt16(Bytes& b, size_t at, int16_t v) {
  b[at] = uint8_t(uint16_t(v));
  b[at + 1] = uint8_t(uint16_t(v) >> 8);
}
inline void PutInt32(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}
inline void PutSingle(Bytes& b, size_t at, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  PutInt32(b, at, int32_t(u));
}
inline void PutDouble(Bytes& b, size_t at, double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(u >> (8 * i));
}
// Stores text in a field of width bytes: cut, or padded on the right with blanks.
inline void PutText(Bytes& b, size_t at, size_t width, std::string_view text) {
  for (size_t i = 0; i < width; ++i) b[at + i] = i < text.size() ? uint8_t(text[i]) : uint8_t(' ');
}

}  // namespace vrd
