/*
 * Pins down the 128-byte parameter record, the paths made from its directories and the two ways of
 * loading it. HandMadeRecord sets the bytes without using the encoder, so decoding and encoding
 * are held against an independent layout; one loading test also uses it as the file on disk.
 * LoadParameters refuses a missing or short file and creates nothing, whereas
 * LoadParametersForEdit creates a missing file and repairs an old record.
 */
#include "common/parameters.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

// A record laid out by hand at the documented offsets.
Bytes HandMadeRecord() {
  Bytes b(128, 0);
  // Copies the characters without a terminator, so texts of fixed width must be padded by the
  // caller.
  auto text = [&](size_t at, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) b[at + i] = uint8_t(s[i]);
  };
  text(0, PadRight("D:\\DATA\\", 20));
  text(20, PadRight("D:\\PROGS\\", 20));
  // Foreground and background take turns, with title first, normal second and error last, each a
  // 16-bit number with its low byte first.
  const int16_t colours[8] = {11, 1, 14, 2, 15, 4, 12, 0};
  for (int i = 0; i < 8; ++i) {
    b[40 + 2 * i] = uint8_t(colours[i]);
    b[41 + 2 * i] = 0;
  }
  // 12345 is 0x3039, stored low byte first.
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
  // The reserved bytes are not zero on purpose: a decoder that dropped them would otherwise go
  // unnoticed.
  b[80] = 0xAB;  // reserved, never interpreted
  text(84, "RESERVED TEXT KEPT       ");
  b[109] = 3;
  b[117] = 'Y';
  b[118] = 'N';
  b[121] = 0x5A;
  b[127] = 1;
  return b;
}

TEST(ParameterRecordTest, ReadsEveryFieldAtItsOffsetAndKeepsReservedBytes) {
  const Bytes b = HandMadeRecord();
  ParameterRecord r = DecodeParameterRecord(b);
  EXPECT_EQ(r.DataDirectory, PadRight("D:\\DATA\\", 20));
  EXPECT_EQ(r.ProgramDirectory, PadRight("D:\\PROGS\\", 20));
  EXPECT_EQ(r.TitleForeground, 11);
  EXPECT_EQ(r.NormalBackground, 2);
  EXPECT_EQ(r.ErrorForeground, 12);
  EXPECT_EQ(r.ErrorBackground, 0);
  EXPECT_EQ(r.LastRxNumber, 12345);
  EXPECT_EQ(r.ServiceDate, "12-22-2026");
  EXPECT_FLOAT_EQ(r.ProfessionalFee, 2.5f);
  EXPECT_EQ(r.Reserved74, 7);
  EXPECT_EQ(r.LabelCount, 3);
  EXPECT_EQ(r.CondensedLabels, 'Y');
  EXPECT_EQ(r.AlphaRefill, 'N');
  EXPECT_EQ(r.RecordVersion, 1);
  // Decoding and encoding again must give back every byte, the reserved ones included.
  EXPECT_EQ(EncodeParameterRecord(r), b);
  // -2 is 0xFFFFFFFE, so the low byte is FE and the high byte FF. The reserved bytes must survive
  // the change of another field.
  r.LastRxNumber = -2;
  const Bytes changed = EncodeParameterRecord(r);
  EXPECT_EQ(changed[56], 0xFE);
  EXPECT_EQ(changed[59], 0xFF);
  EXPECT_EQ(changed[80], 0xAB);
  EXPECT_EQ(changed[121], 0x5A);
}

TEST(ParameterRecordTest, NewFileValues) {
  const Bytes b = EncodeParameterRecord(NewParameterRecord(CalendarDate{2026, 12, 22}));
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 40), "C:\\VRD\\DAT\\         C:\\VRD\\             ");
  const int colours[8] = {11, 0, 14, 0, 14, 0, 12, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(GetInt16(b, 40 + 2 * i), colours[i]) << i;
  EXPECT_EQ(GetInt32(b, 56), 0);
  EXPECT_EQ(std::string(b.begin() + 60, b.begin() + 70), "12-22-2026");
  // This range starts with the four bytes of the professional fee, so a new file has a fee of
  // zero.
  for (int i = 70; i < 84; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(std::string(b.begin() + 84, b.begin() + 109), std::string(25, ' '));
  EXPECT_EQ(GetInt16(b, 109), 1);
  for (int i = 111; i < 117; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(b[117], 'N');
  EXPECT_EQ(b[118], 'N');
  EXPECT_EQ(b[119], ' ');
  EXPECT_EQ(b[120], ' ');
  for (int i = 121; i < 127; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(b[127], 1);
}

TEST(DataPathTest, JoinsTheTrimmedDirectoryWithoutASeparator) {
  // Blanks are trimmed on both sides and nothing is put between directory and name. A directory
  // must therefore end in its own backslash: without one, C:\VRD and LAUNCHER run together.
  ParameterRecord r;
  r.DataDirectory = "  C:\\VRD\\DAT\\       ";
  r.ProgramDirectory = "C:\\VRD              ";
  EXPECT_EQ(DataPath(r, "DRUGS.DAT"), "C:\\VRD\\DAT\\DRUGS.DAT");
  EXPECT_EQ(ProgramPath(r, "LAUNCHER"), "C:\\VRDLAUNCHER");
  // The flag adds the work file DRUSELOG.WRK as eleventh and last entry; without it there are ten.
  const DataFileCatalogue c = BuildCatalogue(r, true);
  ASSERT_EQ(c.entries.size(), 11u);
  EXPECT_EQ(c.entries[0].name, "DOCTORS.DAT");
  EXPECT_EQ(c.entries[7].name, "RXINDEX.DAT");
  EXPECT_EQ(c.entries[10].path, "C:\\VRD\\DAT\\DRUSELOG.WRK");
  EXPECT_EQ(BuildCatalogue(r, false).entries.size(), 10u);
}

TEST(LoadParametersTest, ReadsTheColoursAndRefusesAMissingOrShortFile) {
  ScriptedHost host;
  Program p(host);
  EXPECT_FALSE(LoadParameters(p, false).ok());
  EXPECT_FALSE(host.FileExists("SETTINGS.DAT")) << "a reader must not create the parameter file";
  // 100 bytes are too few for a record of 128.
  host.WriteFile("SETTINGS.DAT", std::string(100, 'x'));
  EXPECT_FALSE(LoadParameters(p, false).ok());
  testing::InstallParameters(host, testing::TestParameters());
  ASSERT_TRUE(LoadParameters(p, false).ok());
  EXPECT_EQ(p.colors.InputColors.foreground, testing::kInputFg);
  EXPECT_EQ(p.catalogue.PathOf("DRUGS.DAT"), "C:\\VRD\\DAT\\DRUGS.DAT");
}

TEST(LoadParametersForEditTest, RepairsBlankValuesAndTheVersionAtOnce) {
  ScriptedHost host;
  Bytes b = HandMadeRecord();
  for (int i = 0; i < 20; ++i) b[i] = ' ';
  b[42] = 0;     // title background black
  b[52] = 0;     // error foreground 0
  b[117] = 'y';  // lower case counts as no
  b[127] = 0;    // old layout version
  host.WriteFile("SETTINGS.DAT", std::string(b.begin(), b.end()));
  Program p(host);
  ParameterEdit edit;
  ASSERT_TRUE(LoadParametersForEdit(p, &edit).ok());
  EXPECT_TRUE(edit.versionRepair.ok());
  // On disk only the version byte changed.
  Bytes expected = b;
  expected[127] = 1;
  const std::string onDisk = host.ReadFile("SETTINGS.DAT");
  EXPECT_EQ(Bytes(onDisk.begin(), onDisk.end()), expected);
  EXPECT_EQ(edit.dataDirectoryText, "C:\\VRD\\DAT\\         ");
  EXPECT_EQ(edit.programDirectoryText, PadRight("D:\\PROGS\\", 20));
  // A background stored as 0 is loaded as 8 and an error foreground of 0 as 13, while other
  // values, such as the normal background 2, are taken as stored.
  EXPECT_EQ(p.colors.TitleColors.background, 8);
  EXPECT_EQ(p.colors.ErrorColors.foreground, 13);
  EXPECT_EQ(p.colors.ErrorColors.background, 8);
  EXPECT_EQ(p.colors.NormalColors.background, 2);
  EXPECT_EQ(p.parameters.CondensedLabels, 'N');
}

TEST(LoadParametersForEditTest, AnEmptyFileGivesTheNewFileValuesAndStaysEmpty) {
  ScriptedHost host;
  // The new record takes its service date from the host's day, so the day is fixed here.
  host.SetToday(CalendarDate{2027, 3, 4});
  Program p(host);
  ParameterEdit edit;
  ASSERT_TRUE(LoadParametersForEdit(p, &edit).ok());
  EXPECT_TRUE(edit.newFile);
  EXPECT_EQ(p.parameters.ServiceDate, "03-04-2027");
  EXPECT_EQ(p.colors.ErrorColors.foreground, 12);
  EXPECT_EQ(p.colors.InputColors.background, 8);
  EXPECT_TRUE(host.FileExists("SETTINGS.DAT"));
  // The file has been created, but the default values are not written to it by loading.
  EXPECT_EQ(host.ReadFile("SETTINGS.DAT"), "");
}

}  // namespace
}  // namespace vrd
