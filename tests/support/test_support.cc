/*
 * Supplies tests with SETTINGS.DAT contents and reads back what a run left behind: screen rows,
 * cell colours, the cursor and files on disk. Parameters go into a ScriptedHost before the program
 * runs; afterwards a test queries either the host's current screen or a Screen kept from the run.
 * The overloads taking a host only forward to those taking a Screen, so both answer by the same
 * rules.
 */
#include "tests/support/test_support.h"

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/temporary_folder.h"

namespace vrd::testing {

// SETTINGS.DAT's record laid out by hand at the documented offsets: D:\DATA\ and D:\PROGS\,
// colours 11/1 14/2 15/4 12/0, R/X 12345, 12-22-2026, fee 2.5, three labels, condensed Y,
// refill N, version 1, and reserved bytes that must come back unchanged.
Bytes HandMadeParameterRecord() {
  Bytes b(128, 0);
  // Copies the characters with no terminator and no bounds check: at + s.size() must stay within
  // the 128 bytes.
  auto text = [&](size_t at, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) b[at + i] = uint8_t(s[i]);
  };
  text(0, PadRight("D:\\DATA\\", 20));
  text(20, PadRight("D:\\PROGS\\", 20));
  const int16_t colours[8] = {11, 1, 14, 2, 15, 4, 12, 0};
  for (int i = 0; i < 8; ++i) {
    // Each colour is a 16-bit integer, low byte first, so the eight fill bytes 40 to 55; i = 2
    // puts 14 at 44 and 0 at 45.
    b[40 + 2 * i] = uint8_t(colours[i]);
    b[41 + 2 * i] = 0;
  }
  // Low byte first: 0x39 + 0x30 * 256 = 57 + 12288 = 12345.
  b[56] = 0x39;
  b[57] = 0x30;
  b[58] = 0;
  b[59] = 0;  // 12345
  text(60, "12-22-2026");
  b[70] = 0x00;
  b[71] = 0x00;
  b[72] = 0x20;
  b[73] = 0x40;  // 2.5f
  b[74] = 0x07;  // reserved word
  b[80] = 0xAB;  // reserved, never interpreted
  text(84, "RESERVED TEXT KEPT       ");
  b[109] = 3;
  b[117] = 'Y';
  b[118] = 'N';
  b[121] = 0x5A;
  b[127] = 1;
  return b;
}

ParameterRecord TestParameters() {
  ParameterRecord r = NewParameterRecord(CalendarDate{2026, 12, 22});
  r.TitleForeground = kTitleFg;
  r.TitleBackground = kTitleBg;
  r.NormalForeground = kNormalFg;
  r.NormalBackground = kNormalBg;
  r.InputForeground = kInputFg;
  r.InputBackground = kInputBg;
  r.ErrorForeground = kErrorFg;
  r.ErrorBackground = kErrorBg;
  return r;
}

void InstallParameters(ScriptedHost& host, const ParameterRecord& parameters) {
  // The string is built from iterators because the record holds zero bytes, at which a C string
  // would end.
  const Bytes b = EncodeParameterRecord(parameters);
  host.WriteFile("SETTINGS.DAT", std::string(b.begin(), b.end()));
}

std::string Row(const Screen& screen, int row) { return TrimRight(screen.RowText(row)); }
std::string Row(ScriptedHost& host, int row) { return Row(host.screen(), row); }

bool ColorsAre(const Screen& screen, int row, int column, int length, int fg, int bg) {
  // A length of zero or less checks no cell and gives true.
  for (int c = column; c < column + length; ++c) {
    const Cell& cell = screen.At(row, c);
    if (cell.fg != fg || cell.bg != bg) return false;
  }
  return true;
}
bool ColorsAre(ScriptedHost& host, int row, int column, int length, int fg, int bg) {
  return ColorsAre(host.screen(), row, column, length, fg, bg);
}

void ExpectCursor(const Screen& screen, int row, int column) {
  EXPECT_EQ(screen.row(), row);
  EXPECT_EQ(screen.column(), column);
}
void ExpectCursor(ScriptedHost& host, int row, int column) { ExpectCursor(host.screen(), row, column); }

std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Iterating a missing folder would throw; it counts as holding no files instead.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Folders are skipped, so an empty one that a run creates does not show in the map.
    if (!entry.is_regular_file()) continue;
    files[std::filesystem::relative(entry.path(), folder).string()] = FileBytes(entry.path());
  }
  return files;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  // Unsigned, so that 0xAB prints as \xab; a signed char would be widened to a negative int and
  // print as ffffffab.
  for (unsigned char c : bytes) {
    if (c == '\n') {
      out += "\\n\n";
    } else if (c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty lines are kept: "a\n\nb" gives "a" and "", and the unended "b" is dropped.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace vrd::testing
