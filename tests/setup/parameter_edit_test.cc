/*
 * Loads SETTINGS.DAT through LoadParametersForEdit from a scripted host, then compares the values
 * held in memory with the bytes left on disk, since the two may differ after a load.
 */
#include "setup/parameter_edit.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

TEST(LoadParametersForEditTest, RepairsBlankValuesAndTheVersionAtOnce) {
  ScriptedHost host;
  Bytes b = testing::HandMadeParameterRecord();
  // Blanks bytes 0 to 19 only, the data directory; the program directory starts at byte 20 and
  // must come through unchanged.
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
  // The other repairs stay in memory, so the file still holds the blanks, the zero colours and the
  // 'y'.
  expected[127] = 1;
  const std::string onDisk = host.ReadFile("SETTINGS.DAT");
  EXPECT_EQ(Bytes(onDisk.begin(), onDisk.end()), expected);
  EXPECT_EQ(edit.dataDirectoryText, "C:\\VRD\\DAT\\         ");
  EXPECT_EQ(edit.programDirectoryText, PadRight("D:\\PROGS\\", 20));
  // Black is stored as 0 but edited as 8, within the 1 to 8 background range.
  EXPECT_EQ(p.colors.TitleColors.background, 8);
  EXPECT_EQ(p.colors.ErrorColors.foreground, 13);
  EXPECT_EQ(p.colors.ErrorColors.background, 8);
  EXPECT_EQ(p.colors.NormalColors.background, 2);
  EXPECT_EQ(p.parameters.CondensedLabels, 'N');
}

TEST(LoadParametersForEditTest, AnEmptyFileGivesTheNewFileValuesAndStaysEmpty) {
  ScriptedHost host;
  // Must precede the load, which takes the new file's service date from the host's day.
  host.SetToday(CalendarDate{2027, 3, 4});
  Program p(host);
  ParameterEdit edit;
  ASSERT_TRUE(LoadParametersForEdit(p, &edit).ok());
  EXPECT_TRUE(edit.newFile);
  EXPECT_EQ(p.parameters.ServiceDate, "03-04-2027");
  EXPECT_EQ(p.colors.ErrorColors.foreground, 12);
  EXPECT_EQ(p.colors.InputColors.background, 8);
  EXPECT_TRUE(host.FileExists("SETTINGS.DAT"));
  EXPECT_EQ(host.ReadFile("SETTINGS.DAT"), "");
}

}  // namespace
}  // namespace vrd
