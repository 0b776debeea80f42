// STOCKER as a whole on the scripted host: counts and receipts, the record written back once
// with only its quantity, unit cost and mark-up type changed, the ways out without writing,
// and every refused value with its message.
#include <gtest/gtest.h>

#include "common/drug_record.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;
using testing::ExpectCursor;
using testing::Row;

// Plays keys to STOCKER on a drug file built afresh for each case, then checks the screen, the
// cursor and the bytes of the file. Keys gives an outcome once STOCKER has handed over to LAUNCHER
// and none while it still waits for a key. Tests of a prompt therefore assert that there is no
// outcome and read the live screen, while tests of a finished visit add an Esc at the name prompt
// and read the file. A {Snap:name} among the keys keeps the screen of that moment, for messages
// that the next key wipes away.
constexpr int kAmoxil = 28, kAmpicillin = 29;

// The first drug given becomes record 28 and the rest follow in order, so a drug added anywhere
// but at the end moves the record numbers the tests use. The names differ in their first letters
// so that two or three typed letters and a 1 pick the wanted drug.
std::string Fixture() {
  std::string file = dataset::BuildDrugFile({
      Drug("AMOXIL 250", 100, 1.2345f, 'X'),  // 28: a mark-up type to be normalised
      Drug("AMPICILLIN", 10, 2.0f, 'P'),      // 29
      Drug("BIG STOCK", 9999990, 1.0f, 'A'),  // 30
      Drug("BARE SHELF", 0, 0, 'F'),          // 31
      Drug("COSTLY", 10, 200000, 'A'),        // 32
      Drug("DAMAGED COST", 5, 0, 'A'),        // 33: unit cost not a number
      Drug("HUGE COST", 5, 1e30f, 'A'),       // 34: unit cost beyond what STOCKER keeps
      Drug("OVERSTOCKED", 12000000, 1, 'A'),  // 35: quantity beyond the seven places
  });
  // A unit cost that is not a number is written over the 0 given above, straight into the four
  // bytes of the field at 46. They are the little-endian bytes of 0x7fc00000, a quiet NaN.
  const size_t nan = dataset::RecordOffset(33, 46);
  file[nan] = 0, file[nan + 1] = 0, file[nan + 2] = char(0xc0), file[nan + 3] = char(0x7f);
  // Bytes 75 to 81 belong to other programs: they must come back as they were.
  for (int n = 28; n <= 35; ++n)
    for (size_t i = 75; i < 82; ++i) file[dataset::RecordOffset(n, i)] = char(0xc0 + i - 75 + n);
  // The seven filler bytes run from 0xdc to 0xe2 in record 28 and start one higher in each
  // following record. A save that blanked them, or took them from another record, would therefore
  // differ from the original file.
  return file;
}

DrugRecord RecordIn(const std::string& file, int n) {
  const std::string b = testing::RecordBytes(file, n);
  return DecodeDrugRecord(Bytes(b.begin(), b.end()));
}

// True for the bytes a save may change: UnitCost (46-49), QuantityOnHand (53-56), MarkUpType (64).
bool MayChange(size_t at) { return (at >= 46 && at < 50) || (at >= 53 && at < 57) || at == 64; }

// The sizes are checked first because the loop indexes both strings by the length of the new one.
// A failed size check leaves only this helper, and the calling test goes on. The offset within the
// record is used only when the byte lies in record n, since the unsigned subtraction would wrap
// for bytes before it.
void ExpectOnlyInventoryChanged(const std::string& before, const std::string& after, int n) {
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    const size_t start = dataset::RecordOffset(n);
    const bool inRecord = i >= start && i < start + kDrugRecordLength;
    if (!inRecord || !MayChange(i - start)) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
}

// A count spreads the old stock value over the new quantity: 100 at 1.2345 is worth 123.45, and
// over 50 that gives 2.469. A receipt adds its cost to that value: 10 at 2.00 plus 30.00 is 50.00,
// and over 20 that gives 2.50. A receipt of 0 for 5.00 makes 25.00 over the same 10. A count of 0
// has nothing to divide by and stores a cost of 0. The mark-up type X comes back as A even when
// the quantity does not change.
TEST(Stocker, SavesCountsAndReceipts) {
  struct Case {
    const char* what;
    int record;
    const char* keys;  // from the pick of the drug to the answer of "More Changes ?"
    int32_t quantity;
    float unitCost;
    char markUpType;
  } cases[] = {
      {"count below the stock spreads its value", kAmoxil,
       "AMO{Enter}1{Enter}"
       "1"
       "50{Enter}"
       "{Enter}",
       50, float(2.469), 'A'},
      {"count equal to the stock keeps the cost", kAmoxil,
       "AMO{Enter}1{Enter}"
       "1"
       "100{Enter}"
       "N",
       100, float(1.2345), 'A'},
      {"count of 0", kAmoxil,
       "AMO{Enter}1{Enter}"
       "1"
       "0{Enter}"
       "{Enter}",
       0, 0, 'A'},
      {"receipt", kAmpicillin,
       "AMP{Enter}1{Enter}"
       "2"
       "10{Enter}"
       "30{Enter}"
       "{Enter}",
       20, 2.5f, 'P'},
      {"receipt of 0 adds its cost", kAmpicillin,
       "AMP{Enter}1{Enter}"
       "2"
       "0{Enter}"
       "5{Enter}"
       "{Enter}",
       10, 2.5f, 'P'},
      {"two actions, one write", kAmpicillin,
       "AMP{Enter}1{Enter}"
       "1"
       "10{Enter}"
       "Y"
       "2"
       "10{Enter}"
       "30{Enter}"
       "{Enter}",
       20, 2.5f, 'P'},
      {"a unit cost too large to carry over is cleared by a count of 0", 32,
       "CO{Enter}1{Enter}"
       "1"
       "0{Enter}"
       "{Enter}",
       0, 0, 'A'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Fixture();
    // Any second write would fail and show: a clean end means one write.
    testing::StockerRun run(before, {FileFault{FileOp::kWrite, "DRUGS.DAT", 1, -1, Status::Code::kIoError}});
    // The keys of each case end with the save, which returns to the name prompt. The added Esc
    // leaves from there, so a case that stuck at another prompt gives no outcome and the screen is
    // dumped.
    const auto outcome = run.Keys(std::string(c.keys) + "{Esc}");
    ASSERT_TRUE(outcome) << run.host().screen().Dump();
    EXPECT_EQ(outcome->programPath, "C:\\VRD\\LAUNCHER");
    // This shows that there was no second write. That there was a first one follows from the
    // record, which differs from the fixture in every case, if only by its mark-up type when the
    // count equals the stock.
    EXPECT_EQ(run.host().faultsHit(), 0);
    const std::string after = run.host().ReadFile(testing::kDrugsPath);
    ExpectOnlyInventoryChanged(before, after, c.record);
    const DrugRecord d = RecordIn(after, c.record);
    EXPECT_EQ(d.QuantityOnHand, c.quantity);
    // Compared exactly, without a tolerance: the stored value must be the very float nearest to
    // the expected decimal.
    EXPECT_EQ(d.UnitCost, c.unitCost);
    EXPECT_EQ(d.MarkUpType, c.markUpType);
  }
}

// The keys stop at "More Changes ?", before anything is saved, so the values seen here are those
// STOCKER holds in memory. The mark-up type is already normalised from X to A at this point.
TEST(Stocker, ShowsTheNewValuesBeforeMoreChanges) {
  testing::StockerRun run(Fixture());
  ASSERT_FALSE(
      run.Keys("AMO{Enter}1{Enter}"
               "1"
               "50{Enter}"));
  EXPECT_EQ(Row(run.host(), 13), "Quantity On Hand            50");
  EXPECT_TRUE(testing::ColorsAre(run.host(), 13, 24, 7, testing::kInputFg, testing::kInputBg));
  EXPECT_EQ(Row(run.host(), 10), "Drug Unit Cost:          2.469");
  EXPECT_TRUE(testing::ColorsAre(run.host(), 10, 24, 7, testing::kNormalFg, testing::kNormalBg));
  EXPECT_EQ(Row(run.host(), 14), "Price Mark Up Type     A (Add Pro-Fee Mark Up)");
  EXPECT_EQ(Row(run.host(), 20), "More Changes ? N");
  ExpectCursor(run.host(), 20, 16);
  // The action menu and the lines used for entry and messages must be cleared, or old text would
  // stand around the question.
  for (int r : {17, 18, 19, 21, 22}) EXPECT_EQ(Row(run.host(), r), "") << r;
}

TEST(Stocker, LeavingWithoutSavingWritesNothing) {
  struct Case {
    const char* what;
    const char* keys;
  } cases[] = {
      {"Esc at the menu",
       "AMP{Enter}1{Enter}"
       "{Esc}"},
      {"Esc at More Changes, Y typed",
       "AMP{Enter}1{Enter}"
       "1"
       "50{Enter}"
       "{Esc}Y"},
      {"Esc at More Changes, Y kept",
       "AMP{Enter}1{Enter}"
       "1"
       "50{Enter}"
       "{Esc}{Enter}"},
      {"Esc at the menu after More Changes Y",
       "AMP{Enter}1{Enter}"
       "2"
       "10{Enter}30{Enter}"
       "Y"
       "{Esc}"},
      {"N at Ignore asks again",
       "AMP{Enter}1{Enter}"
       "1"
       "50{Enter}"
       "{Esc}N"
       "{Up}{Down}"
       "{Esc}Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Fixture();
    // With no write let through first, even a single attempt fails and is counted. The file alone
    // could not show this, because a write that was tried and refused would also leave it
    // unchanged.
    testing::StockerRun run(before, {FileFault{FileOp::kWrite, "DRUGS.DAT", 0, -1, Status::Code::kIoError}});
    const auto outcome = run.Keys(std::string(c.keys) + "{Esc}");
    ASSERT_TRUE(outcome) << run.host().screen().Dump();
    EXPECT_EQ(run.host().faultsHit(), 0) << "no write was tried";
    EXPECT_EQ(run.host().ReadFile(testing::kDrugsPath), before);
  }
}

// Y is offered first here, so Enter alone drops the changes, whereas N is offered at "More Changes
// ?", where Enter alone saves them.
TEST(Stocker, IgnoreTheChangesAnsweredNoAsksMoreChangesAgain) {
  testing::StockerRun run(Fixture());
  ASSERT_FALSE(
      run.Keys("AMP{Enter}1{Enter}"
               "1"
               "50{Enter}"
               "{Esc}{Snap:ignore}N"));
  EXPECT_EQ(Row(run.Snap("ignore"), 20), "Ignore these changes ? Y");
  ExpectCursor(run.Snap("ignore"), 20, 24);
  EXPECT_EQ(Row(run.host(), 20), "More Changes ? N");
  ExpectCursor(run.host(), 20, 16);
}

// Each case goes one step past a limit. For BIG STOCK, 9999990 and 10 make 10000000. For COSTLY,
// 10 at 200000 counted as 1 would cost 2000000 each, over 214748.3647, the largest 32-bit integer
// taken as ten-thousandths. Where another entry can help, the same field is asked again. Where the
// stored record itself is the obstacle, the user is put back at the menu, as only a count can mend
// it. OVERSTOCKED is refused as soon as action 2 is chosen, before any quantity is asked.
TEST(Stocker, RefusedValuesShowTheirMessages) {
  struct Case {
    const char* what;
    const char* keys;
    int row;
    std::string message;
    int cursorColumn;           // 0: one blank after the message, as for every message
    int againRow, againColumn;  // where the next key puts the user
  } cases[] = {
      {"count below 0",
       "AMP{Enter}1{Enter}"
       "1"
       "-5{Enter}",
       22, "Quantity On Hand Range is 0 to 9999999 - Press any Key", 56, 13, 24},
      {"receipt below 0",
       "AMP{Enter}1{Enter}"
       "2"
       "-5{Enter}",
       23, "Quantity Received Range is 0 to 9999999 - Press any Key", 57, 22, 25},
      {"receipt making the stock 10000000",
       "BI{Enter}1{Enter}"
       "2"
       "10{Enter}",
       23, "Quantity Received Range is 0 to 9999999 - Press any Key", 57, 22, 25},
      {"cost below 0.001",
       "AMP{Enter}1{Enter}"
       "2"
       "5{Enter}"
       "0.0005{Enter}",
       23, "Cost of Quantity received must be greater than zero - Press any Key", 68, 22, 67},
      {"cost above 9999.999",
       "AMP{Enter}1{Enter}"
       "2"
       "5{Enter}"
       "10000{Enter}",
       23, "Cost of Quantity received must be less than 9999.999 - Press any Key", 69, 22, 67},
      {"cost too wide for its mask",
       "AMP{Enter}1{Enter}"
       "2"
       "5{Enter}"
       "12345678",
       23, "Cost of Quantity received must be less than 9999.999 - Press any Key", 69, 22, 67},
      {"nothing on hand and none received",
       "BA{Enter}1{Enter}"
       "2"
       "0{Enter}",
       23, "Nothing is on hand: the Quantity Received must be above 0 - Press any Key", 0, 22, 25},
      {"count giving a unit cost beyond 32 bits",
       "CO{Enter}1{Enter}"
       "1"
       "1{Enter}",
       22, "New Unit Cost would be over 214748.3647 and cannot be kept - Press any Key", 0, 13, 24},
      {"receipt on a unit cost beyond 32 bits goes back to the menu",
       "HU{Enter}1{Enter}"
       "2"
       "1{Enter}"
       "1{Enter}",
       23, "New Unit Cost would be over 214748.3647 and cannot be kept - Press any Key", 0, 20, 23},
      {"receipt on a unit cost that is not a number",
       "DA{Enter}1{Enter}"
       "2"
       "1{Enter}"
       "1{Enter}",
       23, "The stored Unit Cost is damaged: count the stock as 0 first - Press any Key", 0, 20, 23},
      {"receipt on a stock beyond 9999999 goes back to the menu", "OV{Enter}1{Enter}2", 23,
       "Quantity On Hand is out of range: count the stock first - Press any Key", 0, 20, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Fixture();
    testing::StockerRun run(before);
    // The snapshot is taken while the message waits, and the x is the key that dismisses it. The
    // live screen afterwards shows where the user lands.
    ASSERT_FALSE(run.Keys(std::string(c.keys) + "{Snap:told}x"));
    const Screen& told = run.Snap("told");
    EXPECT_EQ(Row(told, c.row), c.message);
    EXPECT_TRUE(testing::ColorsAre(told, c.row, 1, int(c.message.size()), testing::kErrorFg, testing::kErrorBg));
    // The two cost messages need their own columns: "greater than zero" is 67 characters long and
    // the cursor stands at 68, with no blank between, where the usual rule would give 69.
    ExpectCursor(told, c.row, c.cursorColumn ? c.cursorColumn : int(c.message.size()) + 2);
    EXPECT_EQ(Row(run.host(), c.row), "");
    ExpectCursor(run.host(), c.againRow, c.againColumn);
    // Back at the menu nothing of the receipt is left on the screen.
    if (c.againRow == 20) {
      EXPECT_EQ(Row(run.host(), 22), "");
    }
    EXPECT_EQ(run.host().ReadFile(testing::kDrugsPath), before);
  }
}

// The accepted side of the limits refused above: 9999990 and 9 make exactly 9999999. The cost
// 9999.999 has no Enter after it because its eight characters fill the field, which ends the entry
// by itself. Reaching "More Changes ?" is the proof that the value was taken.
TEST(Stocker, BoundaryValuesAreTaken) {
  struct Case {
    const char* what;
    const char* keys;
  } cases[] = {
      {"stock of exactly 9999999",
       "BI{Enter}1{Enter}"
       "2"
       "9{Enter}"
       "1{Enter}"},
      {"cost of 0.001",
       "AMP{Enter}1{Enter}"
       "2"
       "5{Enter}"
       "0.001{Enter}"},
      {"cost of 9999.999",
       "AMP{Enter}1{Enter}"
       "2"
       "5{Enter}"
       "9999.999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::StockerRun run(Fixture());
    ASSERT_FALSE(run.Keys(c.keys));
    EXPECT_EQ(Row(run.host(), 20), "More Changes ? N");
  }
}

// The refused digit must not stay in the field: the offered 2 is shown again with the cursor on
// it.
TEST(Stocker, ActionOtherThanOneOrTwoRingsTheBell) {
  testing::StockerRun run(Fixture());
  ASSERT_FALSE(
      run.Keys("AMP{Enter}1{Enter}"
               "3"));
  EXPECT_EQ(run.host().screen().bells(), 1);
  EXPECT_EQ(Row(run.host(), 17), " 1 = Enter Current Inventory");
  EXPECT_EQ(Row(run.host(), 18), " 2 = Enter Received Inventory");
  EXPECT_EQ(Row(run.host(), 20), "Select Action Wanted  2");
  ExpectCursor(run.host(), 20, 23);
}

// How each field of a drug visit is left other than by Enter: where the user is put next, and
// what the field shows there. Nothing is written on any of these ways.
TEST(Stocker, FieldsLeftByArrowsOrEscGoWhereTheyShould) {
  // The action digit is taken without Enter, so "15{Up}" is action 1 followed by a 5 typed into
  // the count, and "25{Enter}7{Down}" is action 2, a quantity of 5 and a 7 typed into the cost.
  // What was typed in the field being left is dropped: the count shows the stock of 10 again, and
  // the cost shows 0.000.
  struct Case {
    const char* what;
    const char* keys;  // from the name prompt
    int row;
    const char* rowText;
    int cursorRow, cursorColumn;
  } cases[] = {
      {"Down at the name prompt asks the name again", "AM{Down}", 4, "Enter Drug Name", 4, 17},
      {"Up at the menu asks the action again", "AMP{Enter}1{Enter}{Up}", 20, "Select Action Wanted  2", 20, 23},
      {"Down at the menu asks the action again", "AMP{Enter}1{Enter}{Down}", 20, "Select Action Wanted  2", 20, 23},
      {"Up at the count shows the stock again", "AMP{Enter}1{Enter}15{Up}", 13, "Quantity On Hand            10", 13,
       24},
      {"Down at the count shows the stock again", "AMP{Enter}1{Enter}15{Down}", 13, "Quantity On Hand            10",
       13, 24},
      {"Esc at the count shows the stock again", "AMP{Enter}1{Enter}15{Esc}", 13, "Quantity On Hand            10", 13,
       24},
      {"Up at the quantity received asks it again", "AMP{Enter}1{Enter}25{Up}", 22, "Enter Quantity Received       0",
       22, 25},
      {"Esc at the quantity received asks it again", "AMP{Enter}1{Enter}25{Esc}", 22, "Enter Quantity Received       0",
       22, 25},
      {"Down at the cost asks the cost again", "AMP{Enter}1{Enter}25{Enter}7{Down}", 22,
       "Enter Quantity Received       5   Enter Cost of Quantity Received    0.000", 22, 67},
      {"Up at More Changes asks it again", "AMP{Enter}1{Enter}150{Enter}{Up}", 20, "More Changes ? N", 20, 16},
      {"Down at More Changes asks it again", "AMP{Enter}1{Enter}150{Enter}{Down}", 20, "More Changes ? N", 20, 16},
      {"Up at Ignore counts as N", "AMP{Enter}1{Enter}150{Enter}{Esc}{Up}", 20, "More Changes ? N", 20, 16},
      {"Esc at Ignore counts as N", "AMP{Enter}1{Enter}150{Enter}{Esc}{Esc}", 20, "More Changes ? N", 20, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Fixture();
    testing::StockerRun run(before);
    ASSERT_FALSE(run.Keys(c.keys));
    EXPECT_EQ(Row(run.host(), c.row), c.rowText);
    ExpectCursor(run.host(), c.cursorRow, c.cursorColumn);
    EXPECT_EQ(run.host().ReadFile(testing::kDrugsPath), before);
  }
}

// Nothing has been picked yet, so there is no question about changes and one key is enough to
// leave.
TEST(Stocker, UpOrEscAtTheNamePromptHandsOverToLauncher) {
  for (const char* key : {"{Up}", "{Esc}"}) {
    SCOPED_TRACE(key);
    const std::string before = Fixture();
    testing::StockerRun run(before);
    const auto outcome = run.Keys(key);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->programPath, "C:\\VRD\\LAUNCHER");
    EXPECT_EQ(run.host().ReadFile(testing::kDrugsPath), before);
  }
}

// Going back with Up also forgets the 10 entered before: the quantity restarts at 0 and must be
// keyed again, while the cost prompt stays on the line.
TEST(Stocker, UpAtTheCostGoesBackToTheQuantityAndEscAsksTheCostAgain) {
  testing::StockerRun run(Fixture());
  ASSERT_FALSE(
      run.Keys("AMP{Enter}1{Enter}"
               "2"
               "10{Enter}"
               "{Esc}{Snap:cost}{Up}"));
  ExpectCursor(run.Snap("cost"), 22, 67);
  ExpectCursor(run.host(), 22, 25);
  EXPECT_EQ(Row(run.host(), 22), "Enter Quantity Received       0   Enter Cost of Quantity Received    0.000");
}

// The fault strikes the first write only and then lets writes through. A failed save must keep the
// user's changes and return to "More Changes ? N", so that Enter there tries the same save again.
TEST(Stocker, FailedSaveIsReportedAndTheFileKeepsTheOldRecord) {
  for (Status::Code code : {Status::Code::kNoSpace, Status::Code::kNotPermitted}) {
    SCOPED_TRACE(int(code));
    const std::string before = Fixture();
    ScriptedHost host;
    testing::InstallDrugFile(host, before);
    host.AddFault(FileFault{FileOp::kWrite, "DRUGS.DAT", 0, 1, code});
    host.Type(
        "AMP{Enter}1{Enter}"
        "1"
        "50{Enter}"
        "{Enter}");
    std::string fileAtTheMessage;
    // This step runs between the failed save and the key that dismisses the message. Read any
    // later, the file would already hold the record from the second try.
    host.Then([&] { fileAtTheMessage = host.ReadFile(testing::kDrugsPath); });
    // The changes are still held: the next try saves them.
    const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "{Snap:told}x{Snap:asked}{Enter}{Esc}");
    ASSERT_TRUE(run.outcome());
    const Screen& told = run.Snap("told");
    EXPECT_EQ(Row(told, 22), code == Status::Code::kNoSpace
                                 ? "The drug record was NOT saved: the disk is full - Press any Key"
                                 : "The drug record was NOT saved: the file may not be written - Press any Key");
    EXPECT_TRUE(testing::ColorsAre(told, 22, 1, 20, testing::kErrorFg, testing::kErrorBg));
    ExpectCursor(told, 22, int(Row(told, 22).size()) + 2);
    EXPECT_EQ(fileAtTheMessage, before);
    EXPECT_EQ(Row(run.Snap("asked"), 20), "More Changes ? N");
    const std::string after = host.ReadFile(testing::kDrugsPath);
    // The second try must write the count keyed before the failure, with nothing keyed again and
    // no other byte disturbed by the first attempt.
    ExpectOnlyInventoryChanged(before, after, kAmpicillin);
    EXPECT_EQ(RecordIn(after, kAmpicillin).QuantityOnHand, 50);
  }
}

}  // namespace
}  // namespace vrd
