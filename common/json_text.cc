/*
 * Builds a JSON object as one growing string of members, without the outer braces, which Json()
 * adds. Each adder first calls Key, which writes the separating comma and the key, and then
 * appends its value, so the text is well formed after every call. Strings pass through one of two
 * escapers, by the encoding they come in; both leave ASCII to AppendAscii and differ only in bytes
 * from 128 up.
 */
#include "common/json_text.h"

#include <charconv>
#include <cstdio>

#include "host/cp437.h"

namespace vrd {

namespace {

void AppendEscapedByte(std::string& out, unsigned value) {
  // Callers pass values up to 0xff, so the text is six characters and fits with its terminating
  // zero.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", value);
  out += buffer;
}

// The ASCII part common to both escapings: true when c was taken care of.
bool AppendAscii(std::string& out, unsigned char c) {
  if (c >= 0x80) return false;
  switch (c) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\n': out += "\\n"; return true;
    case '\t': out += "\\t"; return true;
    case '\r': out += "\\r"; return true;
    default: break;
  }
  if (c < 0x20 || c == 0x7f) {
    AppendEscapedByte(out, c);
  } else {
    out += char(c);
  }
  return true;
}

// The length of the valid UTF-8 sequence at text[i] and its code point; 0 when it is not one.
size_t Utf8Sequence(std::string_view text, size_t i, char32_t* u) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  size_t n = 0;
  char32_t value = 0, least = 0;
  if (c >= 0xc2 && c <= 0xdf) n = 2, value = c & 0x1f, least = 0x80;
  else if (c >= 0xe0 && c <= 0xef) n = 3, value = c & 0x0f, least = 0x800;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, value = c & 0x07, least = 0x10000;
  else return 0;
  if (i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3f);
  }
  // Refuses a code point written in more bytes than it needs (E0 80 80 gives 0, below 0x800), one
  // past the Unicode range, and the surrogates, none of which is valid UTF-8.
  if (value < least || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  *u = value;
  return n;
}

}  // namespace

std::string JsonEscapedCp437(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (!AppendAscii(out, c)) AppendGlyphUtf8(c, out);
  }
  return out;
}

std::string JsonEscapedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (AppendAscii(out, c)) {
      ++i;
      continue;
    }
    char32_t u = 0;
    const size_t n = Utf8Sequence(text, i, &u);
    if (n == 0) {
      // Only this one byte is skipped, so a valid sequence starting right after it is still read
      // whole.
      AppendEscapedByte(out, c);
      ++i;
    } else if (u >= 0x80 && u <= 0x9f) {
      AppendEscapedByte(out, unsigned(u));
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

// Must come before the value in every adder, since an empty members_ is what tells the first
// member from a later one. A key added twice is written twice.
void JsonObject::Key(std::string_view key) {
  if (!members_.empty()) members_ += ',';
  members_ += '"';
  members_ += JsonEscapedUtf8(key);
  members_ += "\":";
}

JsonObject& JsonObject::Number(std::string_view key, int64_t value) {
  Key(key);
  members_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Single(std::string_view key, float value) {
  Key(key);
  char buffer[32];
  // Converted as a float, not widened to double, so 0.1f gives 0.1 and not the longer digits of
  // its double value. to_chars writes no terminating zero, hence the length taken from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, size_t(result.ptr - buffer));
  // JSON has no words for a value that is not a number: a damaged record's cost is kept as text.
  if (text.find_first_of("ni") != std::string_view::npos) {
    members_ += "\"" + std::string(text) + "\"";
  } else {
    members_ += text;
  }
  return *this;
}

JsonObject& JsonObject::Boolean(std::string_view key, bool value) {
  Key(key);
  members_ += value ? "true" : "false";
  return *this;
}

// Trimming moves only the end of the view, not the caller's text; a field of blanks alone becomes
// an empty string.
JsonObject& JsonObject::DataText(std::string_view key, std::string_view cp437) {
  while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
  Key(key);
  members_ += '"' + JsonEscapedCp437(cp437) + '"';
  return *this;
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view utf8) {
  Key(key);
  members_ += '"' + JsonEscapedUtf8(utf8) + '"';
  return *this;
}

// The value's text is copied in as it stands now; members added to it later do not appear here.
JsonObject& JsonObject::Object(std::string_view key, const JsonObject& value) {
  Key(key);
  members_ += value.Json();
  return *this;
}

JsonObject& JsonObject::Numbers(std::string_view key, const std::vector<int64_t>& values) {
  Key(key);
  members_ += '[';
  for (size_t i = 0; i < values.size(); ++i) members_ += (i ? "," : "") + std::to_string(values[i]);
  members_ += ']';
  return *this;
}

JsonObject& JsonObject::Objects(std::string_view key, const std::vector<JsonObject>& values) {
  Key(key);
  members_ += '[';
  for (size_t i = 0; i < values.size(); ++i) members_ += (i ? "," : "") + values[i].Json();
  members_ += ']';
  return *this;
}

}  // namespace vrd
