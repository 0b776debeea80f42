// The text fields of a record looked at for what the suite never writes into text: a field of
// nothing but zero bytes or bytes 255 (a run the disk or a copy blanked out), or one holding a
// control byte (0 to 31, 127) or a 255 among its characters. The structure of such a record can
// be sound, so the checks of links pass it; this is how its loss is still found. vrd-check
// reports what this finds and vrd-export lists it, by the one rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/record_field.h"

namespace vrd {

struct TextSpan {
  const char* name;  // "LastName"
  size_t at;
  size_t width;
};

constexpr TextSpan Text(const char* name, TextField f) { return {name, f.at, f.width}; }
constexpr TextSpan Text(const char* name, ByteField f) { return {name, f.at, 1}; }

// 0 to 31, 127 and 255: bytes no program of the suite puts into a text field. (Written without
// branches, so that the test of a field compiles into a few instructions.)
inline bool IsUnwrittenTextByte(uint8_t b) { return uint8_t(b + 1) <= 0x20 || b == 0x7f; }

// True when some field of the record holds a byte the suite never writes in text (a quick
// test over the fields, for the pass over a million records).
bool HasUnwrittenText(const uint8_t* record, std::span<const TextSpan> fields);

// The same test for one layout of record, made for the pass over a million prescriptions: the
// bytes from the first field to the last are taken 16 at a time, those of other fields masked
// out, so a record costs a dozen vector steps and one branch.
class TextTest final {
 public:
  TextTest(size_t recordLength, std::span<const TextSpan> fields);
  bool AnyUnwritten(const uint8_t* record) const;

 private:
  using Block = std::array<uint8_t, 16>;

  size_t first_ = 0;            // where the first block starts in the record
  std::vector<Block> notText_;  // 0xFF for a byte of no text field, 0 for one of a text field
};

// What the fields of one record hold that the suite never writes in text.
struct UnwrittenText {
  std::string fields;  // "LastName, FirstName"
  std::string kind;    // "text-zeroed" (every such byte is 0), "text-erased" (every one 255) or "text-control"
  std::string what;    // each field and what it holds: "LastName is 20 zero bytes; FirstName holds ..."
  bool lost() const { return kind != "text-control"; }
};

// Nothing when every field of the record is text.
std::optional<UnwrittenText> FindUnwrittenText(const uint8_t* record, std::span<const TextSpan> fields);

}  // namespace vrd
