// A SETTINGS run on the scripted host, and SETTINGS.DAT records laid out byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/hand_over.h"
#include "host/scripted_host.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd::testing {

// Little-endian fields placed by hand, independent of the record codec under test.
inline void Put16(std::string& b, size_t at, int v) {
  b[at] = char(uint16_t(v) & 0xff);
  b[at + 1] = char(uint16_t(v) >> 8);
}
inline void Put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((v >> (8 * i)) & 0xff);
}
inline void PutChars(std::string& b, size_t at, size_t width, const std::string& text) {
  for (size_t i = 0; i < width; ++i) b[at + i] = i < text.size() ? text[i] : ' ';
}
inline int Get16(const std::string& b, size_t at) { return int16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
inline uint32_t Get32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// The record SETTINGS writes for a new file saved as it stands on 12-22-2026.
inline std::string NewFileRecord() {
  std::string b(128, '\0');
  PutChars(b, 0, 20, "C:\\VRD\\DAT\\");
  PutChars(b, 20, 20, "C:\\VRD\\");
  Put16(b, 40, 11);  // title 11 on black (0)
  Put16(b, 44, 14);  // normal 14 on black
  Put16(b, 48, 14);  // input 14 on black
  Put16(b, 52, 12);  // error 12 on black
  PutChars(b, 60, 10, "12-22-2026");
  PutChars(b, 84, 25, "");
  Put16(b, 109, 1);
  b[117] = 'N';
  b[118] = 'N';
  PutChars(b, 119, 2, "");
  b[127] = 1;
  return b;
}

// An existing record with colours 11/1, 14/1, 15/4, 12/2, distinct bytes in every reserved
// place (and in the word at offset 74), directories C:\VRD\DAT\ and C:\VRD\.
inline std::string ExistingRecord() {
  std::string b = NewFileRecord();
  Put16(b, 42, 1);
  Put16(b, 46, 1);
  Put16(b, 48, 15);
  Put16(b, 50, 4);
  Put16(b, 54, 2);
  Put32(b, 56, 4711);
  PutChars(b, 60, 10, "03-04-1995");
  Put32(b, 70, 0x40200000);  // 2.5
  Put16(b, 74, 0x1234);
  for (size_t i = 76; i < 84; ++i) b[i] = char(0xA0 + i);
  PutChars(b, 84, 25, "KEEP THESE RESERVED BYTES");
  for (size_t i = 111; i < 117; ++i) b[i] = char(0x50 + i);
  b[119] = 'x';
  b[120] = 'z';
  for (size_t i = 121; i < 127; ++i) b[i] = char(0xF0 + i);
  return b;
}

inline std::string Enters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "{Enter}";
  return s;
}

class SettingsDialogue : public ::testing::Test {
 protected:
  void Install(const std::string& record) { host.WriteFile("SETTINGS.DAT", record); }
  std::string Settings() { return host.ReadFile("SETTINGS.DAT"); }

  // A whole run: the keys, then the hand-over (or end) it gives.
  Outcome Run(const std::string& keys) {
    const ProgramRun run(ProgramToRun::kSettings, host, keys);
    if (run.ranOut()) ADD_FAILURE() << "the keys ran out; the screen:\n" << run.last().Dump();
    return run.outcome().value_or(Outcome{});
  }
  // A run stopped where the keys run out: screen and files as the user sees them then; the
  // screens of any {Snap:NAME} on the way in the run.
  ProgramRun RunUntilKeysRunOut(const std::string& keys) {
    ProgramRun run(ProgramToRun::kSettings, host, keys);
    EXPECT_TRUE(run.ranOut());
    return run;
  }
  std::string Text(int row, int column, int length) { return host.screen().Text(row, column, length); }
  static bool CursorAt(const Screen& screen, int row, int column) {
    return screen.row() == row && screen.column() == column;
  }
  bool CursorAt(int row, int column) { return CursorAt(host.screen(), row, column); }

  ScriptedHost host;
};

// The hand-over a run ended with, as "program path" or "end N".
inline std::string Ending(const Outcome& o) {
  return o.kind == Outcome::Kind::kHandOver ? o.programPath : "end " + std::to_string(o.exitStatus);
}
inline std::string Ending(const ProgramRun& run) { return run.outcome() ? Ending(*run.outcome()) : "keys ran out"; }

}  // namespace vrd::testing
