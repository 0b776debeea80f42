#include "tests/support/test_support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/text.h"

namespace vrd::testing {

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
  const Bytes b = EncodeParameterRecord(parameters);
  host.WriteFile("SETTINGS.DAT", std::string(b.begin(), b.end()));
}

std::string Row(const Screen& screen, int row) { return TrimRight(screen.RowText(row)); }
std::string Row(ScriptedHost& host, int row) { return Row(host.screen(), row); }

bool ColorsAre(const Screen& screen, int row, int column, int length, int fg, int bg) {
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
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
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

}  // namespace vrd::testing
