// One JSON object written as text on one line, for the audit journal: keys in the order they
// are added, numbers as the shortest text that reads back as the same value, and text from the
// data files (code page 437 bytes) as UTF-8 with every control byte escaped, so that no byte
// of a drug name can ever act on a terminal that shows the journal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrd {

// Code page 437 bytes as the inside of a JSON string: printable ASCII as itself (the quote and
// the backslash escaped), control bytes and 127 as \u00XX with the byte's own value (the byte can be told
// back), bytes 128 to 255 as the UTF-8 of their glyph.
std::string JsonEscapedCp437(std::string_view bytes);
// UTF-8 text (a login name, a terminal's name) as the inside of a JSON string: controls below
// 32, 127 and the C1 controls escaped; a byte that is not part of valid UTF-8 as \u00XX of its
// value, read as Latin-1, so that the line is valid UTF-8 whatever the system gave.
std::string JsonEscapedUtf8(std::string_view text);

class JsonObject final {
 public:
  JsonObject& Number(std::string_view key, int64_t value);
  // A single-precision value as stored in a record: the shortest decimal that reads back as
  // the same float.
  JsonObject& Single(std::string_view key, float value);
  JsonObject& Boolean(std::string_view key, bool value);
  // Text from a data file, trailing blanks dropped.
  JsonObject& DataText(std::string_view key, std::string_view cp437);
  // Text of the suite or the system (UTF-8).
  JsonObject& Text(std::string_view key, std::string_view utf8);
  JsonObject& Object(std::string_view key, const JsonObject& value);
  // An array of whole numbers, or of objects.
  JsonObject& Numbers(std::string_view key, const std::vector<int64_t>& values);
  JsonObject& Objects(std::string_view key, const std::vector<JsonObject>& values);

  bool empty() const { return members_.empty(); }
  // "{...}"
  std::string Json() const { return "{" + members_ + "}"; }
  // The members without the braces, to be set inside another object's.
  const std::string& members() const { return members_; }

 private:
  void Key(std::string_view key);
  std::string members_;
};

}  // namespace vrd
