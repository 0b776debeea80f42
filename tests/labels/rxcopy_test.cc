// RXCOPY as a whole on the scripted host: keys in; the screen, the printer bytes and the
// hand-over out.
#include "labels/rxcopy.h"

#include <gtest/gtest.h>

#include "common/prescription_lookup.h"
#include "common/text.h"
#include "tests/support/program_run.h"
#include "tests/support/rx_fixture.h"
#include "tests/support/test_support.h"
#include "tools/dataset/label_layout_builder.h"

namespace vrd {
namespace {

using dataset::PrescriptionFilesBuilder;
using dataset::SamplePrescription;
using testing::Row;

// Plays a string of keys to RXCOPY on a ScriptedHost and checks what comes out: screen rows and
// colours, the exact printer bytes, and the hand-over to the launcher. A test first changes the
// fixture's parameters, files or printer faults, then calls Run, which installs them on the host
// and starts the program, and then reads the host. Some tests end the keys early on purpose, to
// look at the screen while the program waits. Runs within one test share the same host.
constexpr const char* kLauncher = "C:\\VRD\\LAUNCHER";

// Returned by value, so a test can change its copy and hand it to SetLabelLayout without touching
// other tests.
LabelLayout GoldenLayout() { return dataset::SampleLabelLayout(); }

// GoogleTest builds a new fixture for each TEST_F, so changed files, parameters and faults do not
// reach the next test. The constructor sets two condensed copies with refills in figures, which
// the expected printer bytes below count on.
class RxCopyTest : public ::testing::Test {
 protected:
  // The sample data set: 12345 is a voided fill (99 units) followed by the valid one (30).
  RxCopyTest() : files(dataset::SmallRxDataSet()) {
    parameters = testing::TestParameters();
    parameters.LabelCount = 2;
    parameters.CondensedLabels = 'Y';
    parameters.AlphaRefill = 'N';
  }
  // Installs parameters and files as they are at the moment of the call; a change made afterwards
  // needs another Run to reach the program.
  testing::ProgramRun Run(const std::string& keys) {
    testing::InstallParameters(host, parameters);
    testing::InstallFiles(host, files.Build());
    // Written after InstallFiles so that this drug file is the one that stays. Its codes 5 and 12
    // for drug 28 are the "5 12 " of the expected labels.
    host.WriteFile(std::string(testing::kDataDir) + "DRUGS.DAT",
                   testing::DrugFileWithLabelCodes(28, {5, 0, 12, 0, 0, 0, 0, 0, 0, 0}));
    return testing::ProgramRun(testing::ProgramToRun::kRxCopy, host, keys);
  }
  // The screen at the moment the script runs out.
  std::string ScreenWhenKeysRunOut(const std::string& keys) {
    const testing::ProgramRun run = Run(keys);
    if (run.ranOut()) return run.last().Dump();
    // ASSERT cannot be used in a function that returns a value, so the failure is added by hand.
    // The empty result also fails a caller that compares with "".
    ADD_FAILURE() << "the program did not ask for another key";
    return "";
  }
  void ExpectBackToLauncher(const testing::ProgramRun& run) {
    EXPECT_TRUE(run.HandedOverTo(kLauncher)) << run.last().Dump();
  }

  ScriptedHost host;
  ParameterRecord parameters;
  PrescriptionFilesBuilder files;
};

// The five lines of the sample layout, each item padded to its place so that a line has 40
// characters; here 6 + 3 + 8 + 2 + 20 + 1.
const std::string kLine1 = std::string(" 12345") + "   " + "12-22-26" + "  " + "DOE, JANE           " + " ";
const std::string kLine2 = std::string("AMOXICILLIN    ") + " " + "250MG   " + "  " + "  30 CAP" + "      ";
const std::string kLine3 = std::string("TAKE ONE TABLET BY MOUTH ") + "      " + "5 12 " + "    ";
const std::string kLine4 = std::string("SMITH, JOHN         ") + " " + "  12.50" + " " + "ABC" + " " + " 2/" + "    ";
const std::string kLine5 = PadRight("1 MAIN STREET", 30) + " " + "555-1234 ";

TEST_F(RxCopyTest, GoldenLabelTwoCopiesCondensed) {
  ExpectBackToLauncher(Run("12345{Enter}Y"));
  std::string label;
  for (const std::string& line : {kLine1, kLine2, kLine3, kLine4, kLine5}) {
    // Catches a slip in the constants above before it shows up as a puzzling difference in the
    // printer bytes.
    ASSERT_EQ(line.size(), 40u);
    label += line + "\r\n";
  }
  // The probe is a NUL byte, so the string needs its explicit length 1; without it the literal
  // would be read as empty. Then come condensed print and a line end, both copies back to back,
  // and the byte that ends condensed print with its own line end.
  const std::string expected = std::string("\0", 1) + "\x1b\x0f\r\n" + label + label + "\x12\r\n";
  EXPECT_EQ(host.printed(), expected) << testing::Escaped(host.printed());
  // Both copies go through a single opening of the printer.
  EXPECT_EQ(host.printerOpens(), 1);
}

TEST_F(RxCopyTest, EveryItemTextWithRefillsInWordsAndCopiesPlacedInOrder) {
  parameters.LabelCount = 1;
  parameters.CondensedLabels = 'N';
  parameters.AlphaRefill = 'Y';
  PrescriptionRecord rx = SamplePrescription(4711);
  rx.AuthorizedRefills = 2;
  rx.CurrentRefill = 3;  // more used than authorised: none remaining
  files.AddPrescription(rx);
  using enum dataset::LabelItem;
  // Later items overwrite earlier ones: the strength over the drug name, the initials over the
  // directions, the label codes over the initials.
  const LabelLayout l = dataset::LabelLayoutBuilder(4, 50)
                            .Place(kAuthorizedRefills, 1, 1, 10)
                            .Place(kCurrentRefill, 1, 12, 9)
                            .Place(kRefillsRemaining, 1, 22, 25)
                            .Place(kRxNumber, 2, 1, 6, 3)
                            .Place(kIssueDate, 2, 8, 8, 2)
                            .Place(kMfg, 2, 17, 3, 3)
                            .Place(kPrice, 2, 21, 7, 3)
                            .Place(kQuantity, 2, 29, 8, 2)
                            .Place(kRegistrationNumber, 2, 38, 9)
                            .Place(kPatientName, 3, 1, 25, 3)
                            .Place(kDoctorName, 3, 27, 22, 2)
                            .Place(kTelephone, 4, 1, 14)
                            .Place(kDrugName, 4, 16, 25, 3)
                            .Place(kStrength, 4, 20, 3, 2)
                            .Directions(4, 41, 10, 1)
                            .Place(kPharmacistInitials, 4, 45, 3, 3)
                            .Place(kLabelCodes, 4, 47, 4)
                            .layout();
  files.SetLabelLayout(l);
  ExpectBackToLauncher(Run("4711{Enter}Y"));
  const std::string expected = std::string("\0", 1) +
                               " 2 REFILLS REFILL  3  0 REFILLS REMAINING         \r\n"
                               "  4711 12-22-26 MFG   12.50   30 CAP REG000001    \r\n"
                               "DOE, JANE                 SMITH, JOHN             \r\n"
                               "555-1234       AMOX250LLIN              TAKEAB5 12\r\n";
  EXPECT_EQ(host.printed(), expected) << testing::Escaped(host.printed());
}

TEST_F(RxCopyTest, CopiesAndCondensedPrintLineEnds) {
  LabelLayout l = GoldenLayout();
  l.LinesPerLabel = 6;
  files.SetLabelLayout(l);
  parameters.LabelCount = 2;
  ExpectBackToLauncher(Run("12345{Enter}Y"));
  const std::string& out = host.printed();
  size_t lineEnds = 0;
  for (size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2)) ++lineEnds;
  // One line end after the condensed-print bytes, two copies of six lines, and one after the
  // closing byte: 1 + 12 + 1 = 14. The sixth line has no item but is still sent.
  EXPECT_EQ(lineEnds, 14u);
  EXPECT_EQ(out.substr(0, 5), std::string("\0\x1b\x0f\r\n", 5));
  EXPECT_EQ(out.substr(out.size() - 3), "\x12\r\n");

  // No copies: the probe and the condensed-print bytes still go out.
  parameters.LabelCount = 0;
  // A second host, so that the bytes of the first run cannot mix with those compared here.
  ScriptedHost none;
  testing::InstallParameters(none, parameters);
  testing::InstallFiles(none, files.Build());
  ExpectBackToLauncher(testing::ProgramRun(testing::ProgramToRun::kRxCopy, none, "12345{Enter}Y"));
  // The length 8 is needed because the literal begins with NUL: one probe byte, two for condensed
  // print, a line end, then the closing byte and its line end.
  EXPECT_EQ(none.printed(), std::string("\0\x1b\x0f\r\n\x12\r\n", 8));
}

TEST_F(RxCopyTest, LinesWiderThan132BreakAfterThe132ndCharacter) {
  files.SetLabelLayout(dataset::LabelLayoutBuilder(1, 140).Place(dataset::LabelItem::kRxNumber, 1, 133, 6).layout());
  parameters.LabelCount = 2;
  ExpectBackToLauncher(Run("12345{Enter}Y"));
  // Column 133 is the first after the break, so the number opens the second part; its 6 characters
  // and 2 blanks are columns 133 to 140.
  const std::string line = std::string(132, ' ') + "\r\n" + " 12345  \r\n";
  EXPECT_EQ(host.printed(), std::string("\0\x1b\x0f\r\n", 5) + line + line + "\x12\r\n");
}

TEST_F(RxCopyTest, ScreenShowsTheValidFillFoundAfterAVoidedOne) {
  EXPECT_NE(ScreenWhenKeysRunOut("12345{Enter}"), "");
  EXPECT_EQ(Row(host, 1), std::string(30, ' ') + " REPRINT RX LABEL");
  EXPECT_EQ(Row(host, 2), "Patient Name    JANE DOE");
  EXPECT_EQ(Row(host, 3), "Doctor's Name   JOHN SMITH");
  EXPECT_EQ(Row(host, 4), "Drug Name       AMOXICILLIN");
  EXPECT_EQ(Row(host, 5), "      STRENGTH: 250MG     UNIT OF MEASURE: CAP  UNIT COST:    .125");
  EXPECT_EQ(Row(host, 7), "AUTHORIZED REFILLS   2        CURRENT REFILL   1   R/X EXP. DATE:  12-22-27");
  // 30 units belong to the valid fill; 99 here would mean that the voided one was taken.
  EXPECT_EQ(Row(host, 8), "UNITS DISPENSED   30" + std::string(23, ' ') + "ISSUED R/X PRICE    12.50");
  EXPECT_EQ(Row(host, 9), "      SIG");
  EXPECT_EQ(Row(host, 10), "      TAB,PO,");
  EXPECT_EQ(Row(host, 13), std::string(19, ' ') + "TAKE ONE TABLET BY MOUTH");
  EXPECT_EQ(Row(host, 22), "REPRINT THIS LABEL ? N");
  using namespace testing;
  EXPECT_TRUE(ColorsAre(host, 2, 1, 16, kNormalFg, kNormalBg));
  EXPECT_TRUE(ColorsAre(host, 2, 17, 8, kInputFg, kInputBg));
  EXPECT_TRUE(ColorsAre(host, 10, 7, 7, kInputFg, kInputBg));
  EXPECT_TRUE(ColorsAre(host, 13, 20, 24, kNormalFg, kNormalBg));
  // These rows hold warnings when a record or part of the directions is missing, so on good data
  // they must stay empty.
  for (int row : {21, 24, 25}) EXPECT_EQ(Row(host, row), "") << row;
}

// Directions of n characters, each telling its own place: the digit of its position mod 10.
std::string Numbered(size_t n) {
  std::string s;
  for (size_t i = 1; i <= n; ++i) s += char('0' + i % 10);
  return s;
}

TEST_F(RxCopyTest, StoredDirectionsRunSixtyFourARowAndTheRestAllOnRowTwelve) {
  const struct {
    size_t n;
    size_t row10, row11, row12;
  } cases[] = {{64, 64, 0, 0}, {65, 64, 1, 0}, {128, 64, 64, 0}, {129, 64, 64, 1}, {150, 64, 64, 22}};
  for (const auto& c : cases) {
    files = dataset::SmallRxDataSet();  // each run installs its files afresh and clears the screen
    const std::string text = Numbered(c.n);
    PrescriptionRecord rx = SamplePrescription(808);
    // The record itself holds 105 characters and the rest goes into extension pieces of 28. For
    // 150 characters that is 105 + 28 + 17, so the rows of 64 must run on across the joins between
    // the pieces.
    rx.Sig = PadRight(text.substr(0, 105), 105);
    std::vector<std::string> pieces;
    for (size_t at = 105; at < c.n; at += 28) pieces.push_back(text.substr(at, 28));
    rx.SigExtension = files.AddSigExtensionChain(pieces);
    files.AddPrescription(rx);
    ScreenWhenKeysRunOut("808{Enter}");
    // The test on count is more than a shortcut: substr throws when its start lies beyond the end,
    // as 128 does for a text of 64.
    auto shown = [&](size_t from, size_t count) { return count ? std::string(6, ' ') + text.substr(from, count) : ""; };
    EXPECT_EQ(Row(host, 10), shown(0, c.row10)) << c.n;
    EXPECT_EQ(Row(host, 11), shown(64, c.row11)) << c.n;
    EXPECT_EQ(Row(host, 12), shown(128, c.row12)) << c.n;
    EXPECT_TRUE(testing::ColorsAre(host, 10, 7, 64, testing::kInputFg, testing::kInputBg)) << c.n;
  }
}

// Up to eight lines stand in one column on rows 13 to 20. From nine on, the first eight move to
// column 3 and the ninth and tenth go to column 43 on rows 13 and 14.
TEST_F(RxCopyTest, DirectionLinesAtColumnTwentyUpToEightElseInTwoColumns) {
  // Terms unknown to the table are kept as typed, so each line of width 4 is "Lnn ".
  std::string sig;
  for (int i = 1; i <= 10; ++i) sig += std::string("L") + char('0' + i / 10) + char('0' + i % 10) + ",";
  const std::string at3 = "  L01" + std::string(37, ' ');  // column 43 starts after 42 places
  const struct {
    int count;
    int row;
    std::string text;
  } cases[] = {
      {8, 13, std::string(19, ' ') + "L01"},
      {8, 20, std::string(19, ' ') + "L08"},
      {8, 21, ""},
      {9, 13, at3 + "L09"},
      {9, 14, "  L02"},
      {9, 20, "  L08"},
      {10, 13, at3 + "L09"},
      {10, 14, "  L02" + std::string(37, ' ') + "L10"},
      {10, 15, "  L03"},
  };
  for (const auto& c : cases) {
    // Starts again from the sample set, so that each case holds just one prescription 909 and its
    // own layout.
    files = dataset::SmallRxDataSet();
    PrescriptionRecord rx = SamplePrescription(909);
    rx.Sig = PadRight(sig, 105);
    files.AddPrescription(rx);
    LabelLayout l = GoldenLayout();
    l.SigWidth = 4;
    l.SigLineCount = int16_t(c.count);
    files.SetLabelLayout(l);
    ScreenWhenKeysRunOut("909{Enter}");
    EXPECT_EQ(Row(host, c.row), c.text) << c.count << " lines, row " << c.row;
  }
}

TEST_F(RxCopyTest, AnswerLeftAtNLeavesWithoutThePrinter) {
  ExpectBackToLauncher(Run("12345{Enter}{Enter}"));
  EXPECT_EQ(host.printerOpens(), 0);
}

TEST_F(RxCopyTest, EscAtTheReprintQuestionLeavesWithoutThePrinter) {
  ExpectBackToLauncher(Run("12345{Enter}{Esc}"));
  EXPECT_EQ(host.printerOpens(), 0);
}

// Down after two digits must neither look up 12 nor leave: the prompt rows are still there when
// the keys run out.
TEST_F(RxCopyTest, PromptLeavesOnEscAndUpAndAsksAgainOnDown) {
  ExpectBackToLauncher(Run("{Esc}"));
  EXPECT_EQ(host.printerOpens(), 0);
  EXPECT_NE(ScreenWhenKeysRunOut("12{Down}"), "");
  EXPECT_EQ(Row(host, 4), "Enter R/X Number");
  EXPECT_EQ(Row(host, 22), "Press ESC to Exit");
}

TEST_F(RxCopyTest, NotFound) {
  ScreenWhenKeysRunOut("12346{Enter}");
  EXPECT_EQ(Row(host, 7), "SORRY - This R/X wasn't found - Press any Key");
  // The message has 45 characters; with its closing blank the colour covers 46 columns and the
  // cursor waits at 47.
  EXPECT_TRUE(testing::ColorsAre(host, 7, 1, 46, testing::kErrorFg, testing::kErrorBg));  // its closing blank too
  EXPECT_EQ(host.screen().column(), 47);
  // Row 9 is kept for data faults, so a number that is simply not on file leaves it empty.
  EXPECT_EQ(Row(host, 9), "");
}

TEST_F(RxCopyTest, NotFoundGoesBackToTheLauncherAfterAKey) {
  ExpectBackToLauncher(Run("12346{Enter}x"));
  // The key that dismisses the message is used up here and does not reach the launcher.
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_F(RxCopyTest, EmptyNumberLooksUpZero) {
  files.AddPrescription(SamplePrescription(0));
  ScreenWhenKeysRunOut("{Enter}");
  EXPECT_EQ(Row(host, 2), "Patient Name    JANE DOE");
}

TEST_F(RxCopyTest, PatientNotFound) {
  PrescriptionRecord rx = SamplePrescription(777);
  rx.PatientNumber = 2;
  files.AddPrescription(rx);
  PatientRecord other;
  other.PatientNumber = 3;  // the index points at a record of another patient
  // The index finds a record for patient 2, but that record says 3. The program has to compare the
  // number in the record, or it would show another patient's name.
  files.SetPatientIndex(2, files.AddPatientRecord(other));
  ScreenWhenKeysRunOut("777{Enter}");
  EXPECT_EQ(Row(host, 7), "SORRY - The Patient for this R/X wasn't found - Press any Key");
  EXPECT_TRUE(testing::ColorsAre(host, 7, 1, 62, testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(host.screen().column(), 63);
}

// The prescription's own doctor name differs from the doctor record. The screen shows the name
// from the prescription and the label still prints "SMITH, JOHN", but address and telephone are
// replaced, each padded to its place of 30 and 9.
TEST_F(RxCopyTest, DoctorNameMismatchPrintsUnknownAddressAndTelephone) {
  PrescriptionRecord rx = SamplePrescription(555);
  rx.DoctorName = PadRight("JOHN SMYTHE", 35);
  files.AddPrescription(rx);
  parameters.LabelCount = 1;
  ExpectBackToLauncher(Run("555{Enter}Y"));
  EXPECT_NE(host.printed().find(PadRight("UNKNOWN", 30) + " " + "UNKNOWN  \r\n"), std::string::npos)
      << testing::Escaped(host.printed());
  EXPECT_NE(host.printed().find("SMITH, JOHN"), std::string::npos);
  EXPECT_EQ(Row(host, 3), "Doctor's Name   JOHN SMYTHE");
}

TEST_F(RxCopyTest, PrinterRefusingShowsTheFaultOnRow23AndWaits) {
  // No send goes through before the fault and two are refused, so the probe itself fails and
  // nothing is printed.
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 2));
  const std::string screen = ScreenWhenKeysRunOut("12345{Enter}Y");
  EXPECT_NE(screen.find("Line Printer Fault - Please Put on line and Press any Key"), std::string::npos) << screen;
  EXPECT_EQ(host.screen().row(), 23);
  EXPECT_EQ(host.screen().column(), 59);
  EXPECT_EQ(host.printed(), "");
}

TEST_F(RxCopyTest, PrinterRefusingTwiceThenTakingTheProbePrintsWithRow23Cleared) {
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 2));
  // The probe after Y and the retry after "a" are refused; the retry after "b" goes through. That
  // accounts for both faults and uses up all the keys.
  ExpectBackToLauncher(Run("12345{Enter}Yab"));
  EXPECT_EQ(host.faultsHit(), 2);
  EXPECT_EQ(host.printed().substr(0, 3), std::string("\0\x1b\x0f", 3));
  // Probe 1, condensed print with its line end 4, two copies of five lines at 40 characters plus
  // line end, closing bytes 3: 428 in all. A refused probe leaves no extra bytes behind.
  EXPECT_EQ(host.printed().size(), 1 + 4 + 2 * 5 * 42 + 3u);
  EXPECT_EQ(Row(host, 23), "");
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_F(RxCopyTest, PrinterJamAfterTheProbeIsReportedAndCanBeLeft) {
  // Three sends pass first, namely the probe, the condensed-print bytes and their line end; from
  // then on the printer refuses without limit.
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 3, -1));  // at the first line of text
  ExpectBackToLauncher(Run("12345{Enter}Y{Enter}"));
  EXPECT_EQ(Row(host, 23), "Label printing failed: injected fault on LPT1: the printer is off line");
  EXPECT_TRUE(testing::ColorsAre(host, 23, 1, 22, testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(Row(host, 22), "Try printing again ? N");
  EXPECT_EQ(host.printed(), std::string("\0\x1b\x0f\r\n", 5));  // the probe, condensed print, a line end
  EXPECT_EQ(host.printerOpens(), 1);
}

TEST_F(RxCopyTest, PrinterJamThenTryAgainStartsOverWithTheProbe) {
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 3, -1));  // at the first line of text
  const std::string screen = ScreenWhenKeysRunOut("12345{Enter}YY");
  // Trying again opens the printer anew instead of going on in the middle of the label.
  EXPECT_EQ(host.printerOpens(), 2);
  EXPECT_NE(screen.find("Line Printer Fault"), std::string::npos) << screen;  // the jam holds: the probe is refused
  EXPECT_EQ(screen.find("Label printing failed"), std::string::npos) << screen;
}

// Esc at the printer fault gives the print up: the failure is reported as any failed print
// is, the question offers N, and nothing is ever called printed.
TEST_F(RxCopyTest, EscAtThePrinterFaultGoesOnAsAFailedPrint) {
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 100));
  ExpectBackToLauncher(Run("12345{Enter}Y {Esc}{Enter}"));
  // Y and the blank each cost one refused probe. Esc must give up without a third attempt, and
  // Enter then accepts the offered N.
  EXPECT_EQ(host.faultsHit(), 2);
  EXPECT_EQ(Row(host, 23), "Label printing failed: injected fault on LPT1: the printer is off line");
  EXPECT_EQ(Row(host, 22), "Try printing again ? N");
  EXPECT_EQ(Row(host, 24), "");
  EXPECT_EQ(host.printed(), "");
}

// A slow printer: the wait is told on row 24 and the keys typed meanwhile (a "2" that would
// start STOCKER at the menu) are thrown away, not carried to LAUNCHER.
TEST_F(RxCopyTest, KeysTypedDuringASlowPrintAreThrownAway) {
  host.StallPrinter(3, false);              // at the probe
  host.StallPrinter(2, false, "2{Enter}");  // at the first line
  ExpectBackToLauncher(Run("12345{Enter}Y"));
  // The two keys are the "2" and the Enter typed during the second stall.
  EXPECT_EQ(host.keysDiscarded(), 2);
  EXPECT_EQ(host.keysLeft(), 0u);
  EXPECT_EQ(TrimRight(host.rowDuringStall()), "Printing - waiting for the printer: 2 of 2 seconds");
  // The same 428 bytes as a print without delay: waiting neither drops nor repeats anything.
  EXPECT_EQ(host.printed().size(), 1 + 4 + 2 * 5 * 42 + 3u);
}

TEST_F(RxCopyTest, APrinterThatTakesNothingForTheTimeLimitIsAFailedPrint) {
  host.StallPrinter(0, false);       // the probe goes
  // Were this Y kept, it would answer "Try printing again ?" before the user had seen the
  // question.
  host.StallPrinter(60, true, "Y");  // the first line never does
  const std::string screen = ScreenWhenKeysRunOut("12345{Enter}Y");
  EXPECT_EQ(host.keysDiscarded(), 1) << "the Y typed while waiting does not answer the question";
  EXPECT_EQ(Row(host, 23), "Label printing failed: printer LPT1: has taken nothing for 60 seconds") << screen;
  EXPECT_EQ(Row(host, 24), "");
  EXPECT_EQ(Row(host, 22), "Try printing again ? N");
}

TEST_F(RxCopyTest, BrokenDataIsShownAsSuchAndNeverHangs) {
  // A loop in the R/X chain: not found, with the fault named on row 9.
  PrescriptionRecord a = SamplePrescription(1);
  const int64_t first = files.AddPrescription(a);
  const int64_t second = files.AddPrescription(SamplePrescription(101));
  // The sample set has three prescription records, so these two are 4 and 5. Numbers 1, 101 and
  // 201 share a chain, and linking 5 back to 4 closes a loop that the search for 201 runs into.
  files.Prescription(second).NextInChain = int32_t(first);
  ScreenWhenKeysRunOut("201{Enter}");
  EXPECT_EQ(Row(host, 7), "SORRY - This R/X wasn't found - Press any Key");
  EXPECT_EQ(Row(host, 9), "Data fault: PRESFILE.DAT chain comes back to record 4");
}

TEST_F(RxCopyTest, MissingDoctorDrugAndLoopingDirectionsAreWarnedAbout) {
  PrescriptionRecord rx = SamplePrescription(4242);
  rx.DoctorNumber = 0;
  rx.DrugNumber = 500;
  rx.SigExtension = files.AddSigExtensionChain({"PO,", "TAB,"});
  // Makes the second extension record point back to the first. The directions read so far are kept
  // and only a warning is given.
  files.SetNextExtension(2, 1);
  files.AddPrescription(rx);
  LabelLayout l = GoldenLayout();
  l.SigLineCount = 30;  // held to 10
  files.SetLabelLayout(l);
  parameters.LabelCount = 1;
  ScreenWhenKeysRunOut("4242{Enter}");
  EXPECT_EQ(Row(host, 21), "Directions cut short: SIGEXT.DAT chain comes back to record 1");
  EXPECT_EQ(Row(host, 24), "Doctor record 0 not found in DOCTORS.DAT - the label shows UNKNOWN");
  EXPECT_EQ(Row(host, 25), "Drug record 500 not found in DRUGS.DAT - no label codes will print");
  EXPECT_EQ(Row(host, 13), "  TAKE ONE TABLET BY MOUTH");  // ten lines: two columns
  // None of the three faults stops the reprint; the question is still asked on row 22, between the
  // warnings.
  EXPECT_EQ(Row(host, 22), "REPRINT THIS LABEL ? N");
}

TEST_F(RxCopyTest, ALongDataFaultGoesOnOverTheRowsBelowIt) {
  // The largest 32-bit number as a record link; it must be refused by comparing it with the file's
  // record count, not followed.
  files.SetBucketHead(RxBucket(777), 2147483647);
  ScreenWhenKeysRunOut("777{Enter}");
  EXPECT_EQ(Row(host, 7), "SORRY - This R/X wasn't found - Press any Key");
  EXPECT_EQ(Row(host, 9), "Data fault: PRESFILE.DAT link to record 2147483647 lies outside the file (3");
  EXPECT_EQ(Row(host, 10), "records)");
  EXPECT_EQ(Row(host, 11), "");
}

// A link far out of SIGEXT.DAT: a warning longer than a row.
constexpr const char* kLongWarning1 = "Directions cut short: SIGEXT.DAT link to record 2147483647 lies outside the";
// The first part has 75 characters and the next word would bring it to 80, which is too long for
// the row, so the break comes before "file".
constexpr const char* kLongWarning2 = "file (0 records)";

TEST_F(RxCopyTest, ALongWarningAloneTakesTheFreeRowsItNeeds) {
  PrescriptionRecord rx = SamplePrescription(4242);
  rx.SigExtension = 2147483647;
  files.AddPrescription(rx);
  ScreenWhenKeysRunOut("4242{Enter}");
  EXPECT_EQ(Row(host, 21), kLongWarning1);
  EXPECT_EQ(Row(host, 22), "REPRINT THIS LABEL ? N");
  // The second part skips the question on row 22 and the message row 23, and takes row 24, free
  // because doctor and drug were found.
  EXPECT_EQ(Row(host, 24), kLongWarning2);
  EXPECT_EQ(Row(host, 25), "");
}

TEST_F(RxCopyTest, ALongWarningBeforeOthersKeepsOneRowAndShowsItWasCut) {
  PrescriptionRecord rx = SamplePrescription(4242);
  rx.SigExtension = 2147483647;
  rx.DoctorNumber = 0;
  rx.DrugNumber = 500;
  files.AddPrescription(rx);
  ScreenWhenKeysRunOut("4242{Enter}");
  // Rows 24 and 25 are needed by the other two warnings, so the first is cut at a word and the
  // dots tell that more was said.
  EXPECT_EQ(Row(host, 21), std::string(kLongWarning1) + "...");
  EXPECT_EQ(Row(host, 24), "Doctor record 0 not found in DOCTORS.DAT - the label shows UNKNOWN");
  EXPECT_EQ(Row(host, 25), "Drug record 500 not found in DRUGS.DAT - no label codes will print");
}

TEST_F(RxCopyTest, MissingLabelLayoutIsReportedInsteadOfPrinting) {
  // Installs by hand because Run would put the complete set, LABEL.DAT included, on the host.
  testing::InstallParameters(host, parameters);
  dataset::DataFiles built = files.Build();
  built.erase("LABEL.DAT");
  testing::InstallFiles(host, built);
  ExpectBackToLauncher(testing::ProgramRun(testing::ProgramToRun::kRxCopy, host, "12345{Enter}x"));
  EXPECT_EQ(host.printerOpens(), 0);
}

}  // namespace
}  // namespace vrd
