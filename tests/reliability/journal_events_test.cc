// The audit journal's line of each event besides STOCKER's saves (those are STOCKER's tests):
// RXCOPY's look-up and label run, DISPLOG's log, SETTINGS' save (refused when the journal
// cannot be written) and DATAINIT's new set (the journal kept), each on the scripted host.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/line_hash.h"
#include "tests/setup/settings_fixture.h"
#include "tests/support/log_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/rx_fixture.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::LinesOf;

constexpr const char* kJournal = "C:\\VRD\\DAT\\AUDIT.LOG";
// The start of each expected line, with the time, user, terminal and host name that the scripted
// host reports. Whole lines are compared as text, so the order of the fields counts.
const std::string kWho =
    "{\"time\":\"2026-12-22T10:15:00+01:00\",\"user\":\"anna\",\"tty\":\"/dev/pts/3\",\"host\":\"pharmacy1\",";

// The line without its hash of the line before.
std::string Unchained(const std::string& line) {
  // The hash is the line's last field, so everything from it onward is dropped and the brace
  // closed again: {"a":1,"prev":"x"} becomes {"a":1}. A line without the field comes back
  // unchanged.
  const size_t prev = line.rfind(",\"prev\":\"");
  return prev == std::string::npos ? line : line.substr(0, prev) + "}";
}

void InstallRxFiles(ScriptedHost& host, int labelCount) {
  ParameterRecord parameters = testing::TestParameters();
  parameters.LabelCount = int16_t(labelCount);
  testing::InstallParameters(host, parameters);
  testing::InstallFiles(host, dataset::SmallRxDataSet().Build());
  // Written after the data set so that this drug file is the one that stays, whatever the set put
  // there.
  host.WriteFile(std::string(testing::kDataDir) + "DRUGS.DAT",
                 testing::DrugFileWithLabelCodes(28, {5, 0, 12, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(JournalEvents, RxCopyJournalsThePrescriptionShownAndEachLabelRun) {
  ScriptedHost host;
  InstallRxFiles(host, 2);
  // The first run jams the printer; the second prints.
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 1, 1));
  // The first Y meets the jam and the second prints, which with the look-up makes three lines.
  testing::RunToEnd(testing::ProgramToRun::kRxCopy, host, "12345{Enter}YY");
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 3u) << host.ReadFile(kJournal);
  const std::string rx = "\"rx\":12345,\"patient\":1,\"drug\":28,\"name\":\"AMOXICILLIN\"";
  EXPECT_EQ(Unchained(lines[0]), kWho + "\"program\":\"RXCOPY\",\"pid\":4242,\"kind\":\"rx.view\"," + rx + "}");
  // Only the start of this line is compared, up to the opening quote of the reason, so the wording
  // of the printer's error is left open.
  EXPECT_EQ(Unchained(lines[1]).find(kWho + "\"program\":\"RXCOPY\",\"pid\":4242,\"kind\":\"rx.label\"," + rx +
                                     ",\"copies\":2,\"outcome\":\"failed\",\"reason\":\""),
            0u);
  EXPECT_EQ(Unchained(lines[2]), kWho + "\"program\":\"RXCOPY\",\"pid\":4242,\"kind\":\"rx.label\"," + rx +
                                     ",\"copies\":2,\"outcome\":\"printed\"}");
  // The hash is taken over the whole line before, its own hash included, which is what ties the
  // lines into a chain.
  EXPECT_NE(lines[2].find(LineHash(lines[1])), std::string::npos);
}

TEST(JournalEvents, RxCopyTellsALookUpItCannotJournalAndGoesOn) {
  ScriptedHost host;
  InstallRxFiles(host, 1);
  host.AddFault(FileFault{FileOp::kWrite, "AUDIT.LOG", 0, -1, Status::Code::kNoSpace});
  // The space answers the message, and the second picture is taken after it to show that row 23 is
  // blank again before N declines the label.
  const testing::ProgramRun run(testing::ProgramToRun::kRxCopy, host, "12345{Enter}{Snap:told} {Snap:question}N");
  EXPECT_EQ(testing::Row(run.Snap("told"), 23), "Not journaled: the journal is on a full disk - Press any Key");
  EXPECT_EQ(testing::Row(run.Snap("question"), 23), "");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(host.ReadFile(kJournal), "");
}

// The date range is left at its defaults and ends on the host's own day, 12-22-26. Both
// prescriptions fall inside it, so found and listed both come to 2.
TEST(JournalEvents, DispLogJournalsTheDrugsTheRangeAndWhatItListed) {
  testing::LogFixture f;
  f.Add(f.Rx(100, testing::kAmoxicillin250, 890101));
  f.Add(f.Rx(101, testing::kAmoxicillin250, 150310));
  f.Run(testing::LogFixture::PickDrug("AM", 1) + "{Enter}" + "{Enter}{Enter}" + " ");
  const std::vector<std::string> lines = LinesOf(f.host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Unchained(lines[0]), kWho +
                                     "\"program\":\"DISPLOG\",\"pid\":4242,\"kind\":\"log.print\",\"drugs\":[{\"drug\":"
                                     "28,\"name\":\"AMOXICILLIN 250MG\",\"found\":2}],\"from\":\"01-01-89\",\"to\":"
                                     "\"12-22-26\",\"listed\":2,\"printed\":true}");
}

class SettingsJournal : public testing::SettingsDialogue {
 protected:
  void SetUp() override {
    Install(testing::ExistingRecord());
    // The journal lives in this folder. Without it a save goes through with no line at all, and
    // the tests below would find nothing to read.
    std::filesystem::create_directories(host.driveC() + "/VRD/DAT");
  }
};

// Twelve Enters pass the fields before the fee, and of the three after it the first takes 7.25 and
// two pass the rest. That makes fifteen answers before Y saves.
const std::string kFeeChanged = testing::Enters(12) + "7.25" + testing::Enters(3) + "Y{Enter}";

TEST_F(SettingsJournal, ASaveJournalsEachFieldThatChanged) {
  Run(kFeeChanged);
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 1u);
  // Reserved74 appears although nobody typed it: the save sets it to 0, and the journal lists
  // whatever differs between the old record and the new.
  EXPECT_EQ(Unchained(lines[0]),
            kWho + "\"program\":\"SETTINGS\",\"pid\":4242,\"kind\":\"settings.save\",\"file\":\"SETTINGS.DAT\","
                   "\"before\":{\"ProfessionalFee\":2.5,\"Reserved74\":4660},"
                   "\"after\":{\"ProfessionalFee\":7.25,\"Reserved74\":0}}");
}

TEST_F(SettingsJournal, ASaveTheJournalCannotTakeIsRefusedAndMayBeTriedAgain) {
  const std::string before = Settings();
  // The fault strikes one write only, so the second Y finds the journal working and the save goes
  // through.
  host.AddFault(FileFault{FileOp::kWrite, "AUDIT.LOG", 0, 1, Status::Code::kNoSpace});
  std::string atTheQuestion;
  host.Type(testing::Enters(12) + "7.25" + testing::Enters(3) + "Y");
  // Reads the file between the refused save and the second try. Comparing only at the end would
  // miss a save that went ahead without its line.
  host.Then([&] { atTheQuestion = Settings(); });
  const testing::ProgramRun run(testing::ProgramToRun::kSettings, host, "{Snap:told}Y{Enter}");
  EXPECT_EQ(testing::Row(run.Snap("told"), 20), "SETTINGS.DAT WAS NOT SAVED: THE JOURNAL IS ON A FULL DISK");
  EXPECT_EQ(atTheQuestion, before);
  EXPECT_NE(Settings(), before);
  EXPECT_EQ(LinesOf(host.ReadFile(kJournal)).size(), 1u);
}

// The journal line is written before the file, so a save that then fails has already been
// recorded. A second line must take it back, and the retry adds a third.
TEST_F(SettingsJournal, ASaveThatFailsAfterItsLineGetsASecondLine) {
  host.AddFault(FileFault{FileOp::kWrite, "SETTINGS.DAT", 0, 1, Status::Code::kNoSpace});
  host.Type(testing::Enters(12) + "7.25" + testing::Enters(3) + "Y");
  const testing::ProgramRun run(testing::ProgramToRun::kSettings, host, "{Snap:told}Y{Enter}");
  EXPECT_EQ(testing::Row(run.Snap("told"), 20), "SETTINGS.DAT WAS NOT SAVED: THE DISK IS FULL");
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 3u);
  // The failure names the save it belongs to by the hash of that line, not by its position in the
  // journal.
  EXPECT_NE(lines[1].find("\"kind\":\"write.failed\",\"line\":\"" + LineHash(lines[0]) + "\",\"file\":\"SETTINGS.DAT\""),
            std::string::npos);
  // The file still held the old values at the retry, so it records the same change. Only the part
  // from the kind onward is compared, with the chain hash removed, since that differs from line to
  // line.
  EXPECT_EQ(Unchained(lines[2]).substr(Unchained(lines[2]).find("\"kind\"")),
            Unchained(lines[0]).substr(Unchained(lines[0]).find("\"kind\"")));
}

// With no folder to hold a journal the save is not refused, unlike a save whose journal exists but
// cannot be written.
TEST_F(SettingsJournal, ASaveWithNoDataDirectoryYetGoesOnWithoutALine) {
  std::filesystem::remove_all(host.driveC() + "/VRD/DAT");
  Run(kFeeChanged);
  EXPECT_NE(Settings(), testing::ExistingRecord());
  EXPECT_FALSE(host.FileExists(kJournal));
}

TEST(JournalEvents, DataInitJournalsTheNewSetAndKeepsTheJournal) {
  ScriptedHost host;
  testing::InstallParameters(host, testing::TestParameters());
  host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", "precious");
  host.WriteFile(kJournal, "an earlier line\n");
  testing::RunToEnd(testing::ProgramToRun::kDataInit, host, "Yk");
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "an earlier line");
  // The size is that of the new file, 82 * 27 = 2214 bytes, not the 8 bytes of the old one.
  EXPECT_NE(lines[1].find("\"program\":\"DATAINIT\",\"pid\":4242,\"kind\":\"data.replace\",\"files\":[{\"file\":"
                          "\"DRUGS.DAT\",\"bytes\":2214}"),
            std::string::npos);
  // The journal survives the erasing, and the new line is chained to the earlier one, whose hash
  // is taken without its line end.
  EXPECT_NE(lines[1].find("\"erased\":true,\"prev\":\"" + LineHash("an earlier line") + "\"}"), std::string::npos);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT").size(), 82u * 27);
}

// Nothing stands in the way here, so Enter is enough and no Y is asked for. The line says that
// nothing was erased.
TEST(JournalEvents, DataInitIntoANewFolderJournalsAfterTheFilesAreMade) {
  ScriptedHost host;
  testing::InstallParameters(host, testing::TestParameters());
  testing::RunToEnd(testing::ProgramToRun::kDataInit, host, "{Enter}k");
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"erased\":false"), std::string::npos);
}

// The journal is tried before anything is erased, so the old drug file must come through untouched
// when the journal cannot be opened.
TEST(JournalEvents, DataInitRefusesANewSetTheJournalCannotTake) {
  ScriptedHost host;
  testing::InstallParameters(host, testing::TestParameters());
  host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", "precious");
  host.AddFault(FileFault{FileOp::kOpen, "AUDIT.LOG", 0, -1, Status::Code::kNotPermitted});
  const testing::ProgramRun run(testing::ProgramToRun::kDataInit, host, "Y{Snap:told}k");
  EXPECT_EQ(testing::Row(run.Snap("told"), 14), "Nothing was changed: the journal may not be written - Press any Key");
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT"), "precious");
}

}  // namespace
}  // namespace vrd
