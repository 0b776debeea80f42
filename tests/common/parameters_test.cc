/*
 * Checks the 128-byte parameter record, the paths built from it and the loading of SETTINGS.DAT.
 * Decoding and encoding are held to fixed byte offsets, because the record is a file layout that
 * must survive a round trip unchanged. The directories in the record lead to the data file
 * catalogue, and LoadParameters fills a Program with both the colours and that catalogue.
 */
#include "common/parameters.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

TEST(ParameterRecordTest, ReadsEveryFieldAtItsOffsetAndKeepsReservedBytes) {
  const Bytes b = testing::HandMadeParameterRecord();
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
  EXPECT_EQ(EncodeParameterRecord(r), b);
  // Integers are stored low byte first, so -2 becomes FE FF FF FF at offsets 56 to 59. Bytes 80
  // and 121 must come through a change to another field untouched.
  r.LastRxNumber = -2;
  const Bytes changed = EncodeParameterRecord(r);
  EXPECT_EQ(changed[56], 0xFE);
  EXPECT_EQ(changed[59], 0xFF);
  EXPECT_EQ(changed[80], 0xAB);
  EXPECT_EQ(changed[121], 0x5A);
}

TEST(ParameterRecordTest, NewFileValues) {
  const Bytes b = EncodeParameterRecord(NewParameterRecord(CalendarDate{2026, 12, 22}));
  // The ranges checked below join without a gap from byte 0 to 127, so a field that moves or grows
  // shows up here.
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 40), "C:\\VRD\\DAT\\         C:\\VRD\\             ");
  const int colours[8] = {11, 0, 14, 0, 14, 0, 12, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(GetInt16(b, 40 + 2 * i), colours[i]) << i;
  EXPECT_EQ(GetInt32(b, 56), 0);
  EXPECT_EQ(std::string(b.begin() + 60, b.begin() + 70), "12-22-2026");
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
  ParameterRecord r;
  // Spaces go from both ends, but no backslash is added: a directory kept without one runs into
  // the name, giving C:\VRDLAUNCHER.
  r.DataDirectory = "  C:\\VRD\\DAT\\       ";
  r.ProgramDirectory = "C:\\VRD              ";
  EXPECT_EQ(DataPath(r, "DRUGS.DAT"), "C:\\VRD\\DAT\\DRUGS.DAT");
  EXPECT_EQ(ProgramPath(r, "LAUNCHER"), "C:\\VRDLAUNCHER");
  const DataFileCatalogue c = BuildCatalogue(r, true);
  ASSERT_EQ(c.entries.size(), 11u);
  EXPECT_EQ(c.entries[0].name, "DOCTORS.DAT");
  EXPECT_EQ(c.entries[7].name, "RXINDEX.DAT");
  EXPECT_EQ(c.entries[10].path, "C:\\VRD\\DAT\\DRUSELOG.WRK");
  // The flag accounts for one entry, 11 with it and 10 without.
  EXPECT_EQ(BuildCatalogue(r, false).entries.size(), 10u);
}

TEST(LoadParametersTest, ReadsTheColoursAndRefusesAMissingOrShortFile) {
  ScriptedHost host;
  Program p(host);
  EXPECT_FALSE(LoadParameters(p, false).ok());
  EXPECT_FALSE(host.FileExists("SETTINGS.DAT")) << "a reader must not create the parameter file";
  // 100 bytes are fewer than the 128 of a record, so the file exists but must still be refused.
  host.WriteFile("SETTINGS.DAT", std::string(100, 'x'));
  EXPECT_FALSE(LoadParameters(p, false).ok());
  testing::InstallParameters(host, testing::TestParameters());
  ASSERT_TRUE(LoadParameters(p, false).ok());
  EXPECT_EQ(p.colors.InputColors.foreground, testing::kInputFg);
  EXPECT_EQ(p.catalogue.PathOf("DRUGS.DAT"), "C:\\VRD\\DAT\\DRUGS.DAT");
}

}  // namespace
}  // namespace vrd
