/*
 * Lays journal entries out as rows of at most 79 columns. Row joins the three narrow columns, each
 * made by Padded, with the pieces that WhatRows cuts from the text; both send their text through
 * ForTerminal, so control characters become question marks before anything is measured or printed.
 * WithControlsEscaped stands apart from the table and leaves a line's other bytes as they are.
 */
#include "audit/event_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vrd::audit {

namespace {

constexpr size_t kWhenColumns = 16, kUserColumns = 8, kProgramColumns = 8, kRowColumns = 79;
// 79 - 16 - 8 - 8 - 3 = 44 characters, the 3 being the blanks between columns; Row indents further
// rows by the other 35.
constexpr size_t kWhatColumns = kRowColumns - kWhenColumns - kUserColumns - kProgramColumns - 3;

// The length of the UTF-8 sequence that starts with byte c (0: not a first byte).
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  // 0xc0 and 0xc1 could only start overlong forms, and nothing above 0xf4 starts a character up to
  // U+10FFFF, so they count as no first byte.
  if (c >= 0xc2 && c <= 0xdf) return 2;
  if (c >= 0xe0 && c <= 0xef) return 3;
  if (c >= 0xf0 && c <= 0xf4) return 4;
  return 0;
}

bool WholeSequence(std::string_view text, size_t i, size_t n) {
  if (i + n > text.size()) return false;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
  return true;
}

// Is the two-byte sequence at i a C1 control (U+0080 to U+009F)?
bool IsC1(std::string_view text, size_t i) {
  // Reads the byte after i, so WholeSequence must have passed first; the order of the tests in
  // ForTerminal sees to that.
  return static_cast<unsigned char>(text[i]) == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
}

std::string Padded(std::string_view text, size_t columns) {
  std::string shown = ForTerminal(text, columns);
  size_t width = 0;
  // Counts characters, not bytes: continuation bytes add no width, so a name with accents still
  // lines up.
  for (unsigned char c : shown)
    if ((c & 0xc0) != 0x80) ++width;
  shown.append(columns > width ? columns - width : 0, ' ');
  return shown;
}

std::string When(const std::string& time) {
  // "2026-12-22T10:15:00+01:00" as "2026-12-22 10:15"
  std::string when = time.substr(0, 16);
  if (when.size() > 10 && when[10] == 'T') when[10] = ' ';
  return when;
}

// The what, wrapped at a blank into pieces of at most kWhatColumns characters.
std::vector<std::string> WhatRows(std::string_view what) {
  // The limit cuts nothing, as a text has no more characters than bytes. What comes back holds
  // whole sequences only, so the walk below steps by characters.
  const std::string shown = ForTerminal(what, what.size());
  std::vector<std::string> rows;
  size_t start = 0;
  while (start < shown.size()) {
    // Walk kWhatColumns characters on, remembering the last blank.
    size_t i = start, count = 0, lastBlank = std::string::npos;
    while (i < shown.size() && count < kWhatColumns) {
      if (shown[i] == ' ') lastBlank = i;
      i += std::max<size_t>(SequenceLength(static_cast<unsigned char>(shown[i])), 1);
      ++count;
    }
    size_t end = i;
    // A word that would be split moves whole to the next row; one with no blank before it in the
    // row is cut, so 50 letters without a blank give rows of 44 and 6.
    if (i < shown.size() && shown[i] != ' ' && lastBlank != std::string::npos && lastBlank > start) end = lastBlank;
    rows.push_back(shown.substr(start, end - start));
    start = end;
    while (start < shown.size() && shown[start] == ' ') ++start;
  }
  if (rows.empty()) rows.push_back("");
  return rows;
}

void Row(std::ostream& out, std::string_view when, std::string_view user, std::string_view program,
         std::string_view what) {
  const std::string indent(kWhenColumns + kUserColumns + kProgramColumns + 3, ' ');
  bool first = true;
  for (const std::string& piece : WhatRows(what)) {
    std::string row = first ? Padded(when, kWhenColumns) + " " + Padded(user, kUserColumns) + " " +
                                  Padded(program, kProgramColumns) + " " + piece
                            : indent + piece;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out << row << '\n';
    first = false;
  }
}

}  // namespace

std::string ForTerminal(std::string_view text, size_t columns) {
  std::string out;
  size_t shown = 0;
  for (size_t i = 0; i < text.size() && shown < columns; ++shown) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = SequenceLength(c);
    if (n == 0 || !WholeSequence(text, i, n) || c < 0x20 || c == 0x7f || (n == 2 && IsC1(text, i))) {
      out += '?';
      i += n == 0 || !WholeSequence(text, i, n) ? 1 : n;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string WithControlsEscaped(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  char buffer[8];
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    unsigned control = 0x100;
    if (c < 0x20 || c == 0x7f) control = c;
    if (c == 0xc2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(line[i + 1]) < 0xa0)
      control = static_cast<unsigned char>(line[++i]);
    if (control == 0x100) {
      out += char(c);
      continue;
    }
    std::snprintf(buffer, sizeof buffer, "\\u%04x", control);
    out += buffer;
  }
  return out;
}

void WriteTableHeader(std::ostream& out) {
  Row(out, "When", "User", "Program", "What");
  out << std::string(kRowColumns, '-') << '\n';
}

void WriteTableRow(std::ostream& out, const JournalEntry& e) {
  Row(out, When(e.time), e.user, e.program, e.kind + " " + e.summary);
}

void WriteUnreadableRow(std::ostream& out, int64_t line, const std::string& why) {
  Row(out, "?", "?", "?", "line " + std::to_string(line) + " cannot be read: " + why);
}

}  // namespace vrd::audit
