// Control bytes in data files never reach the terminal as controls. On the scripted host the
// grid keeps an ESC from a drug or patient name as a cell holding byte 27; the terminal host
// draws every cell through the code page's glyph table, and that table gives every byte from 0
// to 31 and 127 a printable glyph (and a printable ASCII stand-in), so no raw control byte is
// ever sent to the terminal.
#include <gtest/gtest.h>

#include "host/cp437.h"
#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"

namespace vrd {
namespace {

using testing::ProgramToRun;

const std::string kHostile =
    "\x1b[2J\x1b]0;x\x07\x9b"
    "31m";  // clear screen, set title, bell, CSI

// Where on the grid a byte sits: the cells' bytes of all rows, joined.
std::string GridBytes(ScriptedHost& host) {
  std::string all;
  for (int r = 1; r <= kScreenRows; ++r) all += host.screen().RowText(r);
  return all;
}

TEST(ControlBytes, AnEscapeInANameIsACellOnTheGrid) {
  struct Case {
    ProgramToRun program;
    const char* file;
    size_t at;  // where the hostile bytes go
    std::string keys;
  } cases[] = {
      // AMOXICILLIN's name in DRUGS.DAT record 28 (after "AM", so the search still finds it).
      {ProgramToRun::kStocker, "DRUGS.DAT", 82 * 27 + 2 + 2, "AM{Enter}"},
      {ProgramToRun::kDispLog, "DRUGS.DAT", 82 * 27 + 2 + 2, "AM{Enter}"},
      // JANE DOE's last name in PATIENTS.DAT record 1, and the drug name of R/X 12345.
      {ProgramToRun::kRxCopy, "PATIENTS.DAT", 4 + 3, "12345{Enter}"},
      {ProgramToRun::kRxCopy, "PRESFILE.DAT", 256 * 2 + 26 + 5, "12345{Enter}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(testing::NameOf(c.program)) + " with " + c.file);
    testing::FileSet files = testing::PharmacyFiles();
    files[c.file].replace(c.at, kHostile.size(), kHostile);
    ScriptedHost host;
    testing::Install(host, files);
    host.Type(c.keys);
    const testing::GuardedRun run = testing::RunGuarded(c.program, host);
    EXPECT_FALSE(run.outcome) << "still in the dialogue";
    const std::string grid = GridBytes(host);
    EXPECT_NE(grid.find(kHostile), std::string::npos) << "the bytes stand on the grid as cells:\n" << run.screen;
  }
}

TEST(ControlBytes, EveryControlByteHasAPrintableGlyph) {
  for (int b = 0; b < 256; ++b) {
    if (b >= 32 && b != 127) continue;
    SCOPED_TRACE(b);
    const char32_t glyph = Cp437Glyph(uint8_t(b));
    // Not a C0 control, not DEL, not a C1 control (0x80-0x9f would be read as CSI and friends).
    EXPECT_GE(glyph, U' ');
    EXPECT_NE(glyph, U'\x7f');
    EXPECT_FALSE(glyph >= 0x80 && glyph < 0xa0);
    const char ascii = Cp437Ascii(uint8_t(b));
    EXPECT_GE(ascii, ' ');
    EXPECT_LE(ascii, '~');
  }
  // The high half too: 0x9b (CSI on an 8-bit terminal) is a glyph like any other.
  for (int b = 128; b < 256; ++b) {
    const char32_t glyph = Cp437Glyph(uint8_t(b));
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7f && glyph < 0xa0)) << b;
  }
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

// Nor do they reach the printer as commands: an ESC in a drug or patient name is printed as a
// blank on the label (the log's lines go through the same channel call).
TEST(ControlBytes, NamesOnTheLabelAndTheLogCarryNoPrinterCommand) {
  const std::string hostile =
      "\x1b"
      "E\x0f\x12";  // bold on, condensed on, condensed off
  struct Case {
    ProgramToRun program;
    const char* file;
    size_t at;
    std::string keys;
  } cases[] = {
      {ProgramToRun::kRxCopy, "PATIENTS.DAT", 4 + 3, "12345{Enter}y"},
      {ProgramToRun::kRxCopy, "PRESFILE.DAT", 256 * 2 + 26 + 5, "12345{Enter}y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(testing::NameOf(c.program)) + " with " + c.file);
    testing::FileSet files = testing::PharmacyFiles();
    files[c.file].replace(c.at, hostile.size(), hostile);
    ScriptedHost host;
    testing::Install(host, files);
    host.Type(c.keys);
    testing::RunGuarded(c.program, host);
    const std::string printed = host.printed();
    ASSERT_FALSE(printed.empty()) << "the label was printed";
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
    EXPECT_EQ(printed.find('\x0f'), std::string::npos);
    EXPECT_EQ(printed.find('\x12'), std::string::npos);
  }
}

}  // namespace
}  // namespace vrd
