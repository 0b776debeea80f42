// The end of a run: the record as saved, byte by byte; the hand-over targets; the leave
// without saving; and saves and opens that the file system refuses.
#include "tests/setup/settings_fixture.h"

namespace vrd::testing {
namespace {

using SaveTest = SettingsDialogue;

const std::string kSaveAsItStands = Enters(15) + "Y{Enter}";

TEST_F(SaveTest, NewFileSteppedThroughWithEnterIsSavedWithTheNewFileValues) {
  const Outcome o = Run(kSaveAsItStands);
  EXPECT_EQ(Ending(o), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Escaped(Settings()), Escaped(NewFileRecord()));
  EXPECT_EQ(Row(host, 21), "Do you want to create a NEW set of VRD data files now ? N");
  for (int row : {19, 20, 22, 23}) EXPECT_EQ(Row(host, row), "") << "row " << row;
}

TEST_F(SaveTest, RepairedRecordIsSavedWithItsReservedBytesAndOffset74Cleared) {
  std::string record = ExistingRecord();
  Put16(record, 42, 0);
  Put16(record, 46, 0);
  Put16(record, 50, 0);
  Put16(record, 54, 0);
  Put16(record, 52, 0);  // error foreground 0: shown and saved as 13
  record[117] = 'y';     // lower case: not "Y", so "N"
  record[118] = 'Y';
  record[127] = 0;
  PutChars(record, 0, 20, "");  // blank directories take the defaults
  PutChars(record, 20, 20, "");
  Install(record);
  EXPECT_EQ(Ending(Run(kSaveAsItStands)), "C:\\VRD\\LAUNCHER");
  std::string expected = record;
  PutChars(expected, 0, 20, "C:\\VRD\\DAT\\");
  PutChars(expected, 20, 20, "C:\\VRD\\");
  Put16(expected, 52, 13);
  Put16(expected, 74, 0);
  expected[117] = 'N';
  expected[127] = 1;
  EXPECT_EQ(Escaped(Settings()), Escaped(expected));
}

// Numbers written by other programs that are too wide for their masks show as stars; walked
// past with Enter they keep their stored values, and only a value keyed anew goes through the
// mask (a fee keyed as 1234.5 is still stored as 0).
TEST_F(SaveTest, NumbersTooWideForTheirMasksSurviveAWalkPastThem) {
  std::string record = ExistingRecord();
  Put32(record, 56, 1234567);     // seven digits in "######"
  Put16(record, 109, 12);         // two digits in "#"
  Put32(record, 70, 0x44bb8000);  // 1500.0 in "###.##"
  Install(record);
  EXPECT_EQ(Ending(Run(kSaveAsItStands)), "C:\\VRD\\LAUNCHER");
  const std::string saved = Settings();
  EXPECT_EQ(Get32(saved, 56), 1234567u);
  EXPECT_EQ(Get16(saved, 109), 12);
  EXPECT_EQ(Get32(saved, 70), 0x44bb8000u);

  ScriptedHost other;
  other.WriteFile("SETTINGS.DAT", record);
  ProgramRun(ProgramToRun::kSettings, other, Enters(12) + "1234.5" + Enters(2) + "Y{Enter}");
  EXPECT_EQ(Get32(other.ReadFile("SETTINGS.DAT"), 70), 0u);
}

// A number that fits its mask is stored as the mask shows it, walked past or keyed: a fee with
// more decimals than "###.##" (4.255, written by another program) is cut to 4.25.
TEST_F(SaveTest, AFittingNumberWalkedPastIsStoredAsItsMaskShowsIt) {
  std::string record = ExistingRecord();
  Put32(record, 70, 0x408828f6);  // 4.255
  Install(record);
  EXPECT_EQ(Ending(Run(kSaveAsItStands)), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Get32(Settings(), 70), 0x40880000u);  // 4.25
}

TEST_F(SaveTest, ServiceDateOfThe1900sIsKeptAnyOtherIsTheDayOfTheSave) {
  struct Case {
    std::string stored, saved;
  };
  const Case cases[] = {{"03-04-1995", "03-04-1995"},
                        {"  03-04-19", "  03-04-19"},  // trimmed, it ends in 19
                        {"03-04-2019", "07-09-2027"},
                        {"", "07-09-2027"}};
  for (const Case& c : cases) {
    ScriptedHost h;
    h.SetToday({2027, 7, 9});
    std::string record = ExistingRecord();
    PutChars(record, 60, 10, c.stored);
    h.WriteFile("SETTINGS.DAT", record);
    ProgramRun(ProgramToRun::kSettings, h, kSaveAsItStands);
    EXPECT_EQ(h.ReadFile("SETTINGS.DAT").substr(60, 10), c.saved) << "stored [" << c.stored << "]";
  }
}

// After the save: DATAINIT on "Y" to new data files; TAGDESK when the alphabetic refill was
// switched on; LAUNCHER otherwise. All in the program directory as saved.
struct TargetCase {
  const char* name;
  char storedRefill;
  const char* keys;
  const char* target;
  char savedRefill;
};

class HandOverTest : public SettingsDialogue, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(HandOverTest, GoesToTheProgramTheAnswersCallFor) {
  const TargetCase& c = GetParam();
  std::string record = ExistingRecord();
  record[118] = c.storedRefill;
  Install(record);
  const Outcome o = Run(c.keys);
  EXPECT_EQ(Ending(o), c.target);
  EXPECT_EQ(Settings()[118], c.savedRefill);
  EXPECT_EQ(host.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, HandOverTest,
    ::testing::Values(
        TargetCase{"Launcher", 'N', "{Down}Y{Enter}", "C:\\VRD\\LAUNCHER", 'N'},
        TargetCase{"DataInit", 'N', "{Down}YY", "C:\\VRD\\DATAINIT", 'N'},
        TargetCase{"DataInitLowerCase", 'N', "{Down}Yy", "C:\\VRD\\DATAINIT", 'N'},
        // A rubbed-out answer is no "Y": new (empty) data files need a yes.
        TargetCase{"RubbedOutAnswer", 'N', "{Down}Y{Del}{Enter}", "C:\\VRD\\LAUNCHER", 'N'},
        // Refill switched on: the layout message takes a key, then the save; TAGDESK follows.
        TargetCase{"TagDesk", 'N', "{Enter}D:\\VRD2{Enter}{Down}{Up}{Enter}YxY{Enter}", "D:\\VRD2\\TAGDESK", 'Y'},
        TargetCase{"RefillOnThenOff", 'N', "{Down}{Up}{Enter}Yx{Up}{Enter}NY{Enter}", "C:\\VRD\\LAUNCHER", 'N'},
        TargetCase{"RefillAlreadyOn", 'Y', "{Down}{Up}{Enter}YY{Enter}", "C:\\VRD\\LAUNCHER", 'Y'},
        TargetCase{"RefillOnAndNewFiles", 'N', "{Down}{Up}{Enter}YxYY", "C:\\VRD\\DATAINIT", 'Y'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, RefillSwitchedOnShowsTheLayoutMessage) {
  RunUntilKeysRunOut("{Down}{Up}{Enter}Y");
  EXPECT_EQ(Row(host, 19), "YOU MUST ALSO CHANGE YOUR LABEL LAYOUT TO USE THIS OPTION - PRESS ANY KEY");
  EXPECT_TRUE(ColorsAre(host, 19, 1, 74, 12, 0));
}

TEST_F(SaveTest, EscLeavesWithoutSavingToTheLauncherAsLoaded) {
  const std::string record = ExistingRecord();
  Install(record);
  // The program directory and a colour are changed, then Esc.
  const ProgramRun run(ProgramToRun::kSettings, host, "{Enter}D:\\ELSEWHERE{Enter}5{Enter}{Esc}{Snap:left}x");
  EXPECT_EQ(Row(run.Snap("left"), 19), "No Changes Made - Press any Key");
  EXPECT_TRUE(CursorAt(run.Snap("left"), 19, 33));
  EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Settings(), record);
}

// A save the file system refuses is reported on row 20, nothing is handed over, the file keeps
// its old record, and the user is asked again.
struct FaultCase {
  const char* name;
  FileOp op;
  Status::Code code;
  const char* words;
  const char* reason;  // the host's, below the colour samples, where the words are only that of an error
};

class SaveFailureTest : public SettingsDialogue, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFailureTest, ReportedAskedAgainAndTheFileKeepsItsRecord) {
  const FaultCase& c = GetParam();
  const std::string record = ExistingRecord();
  Install(record);
  host.AddFault({c.op, "SETTINGS.DAT", 0, 1, c.code});
  RunUntilKeysRunOut("D:{Enter}" + Enters(14) + "Y");  // a changed data directory, then the save
  EXPECT_EQ(host.faultsHit(), 1);
  EXPECT_EQ(Row(host, 20), std::string("SETTINGS.DAT WAS NOT SAVED: ") + c.words);
  EXPECT_TRUE(ColorsAre(host, 20, 1, 30, 12, 2));
  EXPECT_EQ(Row(host, 19), "SATISFIED WITH THESE ANSWERS ? N  (Y TRIES THE SAVE AGAIN, ESC LEAVES)");
  EXPECT_TRUE(CursorAt(19, 32));
  EXPECT_EQ(Row(host, 24), c.reason);
  EXPECT_EQ(Settings(), record);
  EXPECT_TRUE(host.handOvers().empty());

  // Asked again, "Y" saves once the file system takes it.
  ScriptedHost h;
  h.WriteFile("SETTINGS.DAT", record);
  h.AddFault({c.op, "SETTINGS.DAT", 0, 1, c.code});
  EXPECT_EQ(Ending(ProgramRun(ProgramToRun::kSettings, h, "D:{Enter}" + Enters(14) + "YY{Enter}")), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(h.ReadFile("SETTINGS.DAT").substr(0, 20), "D:\\                 ");
  EXPECT_EQ(Row(h, 24), "");
}

TEST_P(SaveFailureTest, EscAfterARefusedSaveLeavesWithNoChanges) {
  const FaultCase& c = GetParam();
  const std::string record = ExistingRecord();
  Install(record);
  host.AddFault({c.op, "SETTINGS.DAT", 0, -1, c.code});
  const Outcome o = Run("D:{Enter}" + Enters(14) + "YY{Esc}x");
  EXPECT_EQ(Ending(o), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 19), "No Changes Made - Press any Key");
  EXPECT_EQ(Row(host, 20), "");
  EXPECT_EQ(Row(host, 24), "");
  EXPECT_EQ(Settings(), record);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFailureTest,
    ::testing::Values(FaultCase{"WriteDiskFull", FileOp::kWrite, Status::Code::kNoSpace, "THE DISK IS FULL", ""},
                      FaultCase{"WriteReadOnly", FileOp::kWrite, Status::Code::kNotPermitted,
                                "THE FILE MAY ONLY BE READ", ""},
                      FaultCase{"SyncDiskFull", FileOp::kSync, Status::Code::kNoSpace, "THE DISK IS FULL", ""},
                      FaultCase{"SyncIoError", FileOp::kSync, Status::Code::kIoError, "THE DISK REPORTED AN ERROR",
                                "Injected fault on SETTINGS.DAT: input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's reason for an error that has no words of its own names the path and the system's
// error: it goes on at a word from row 24 to row 25, ends in "..." where even they are too few,
// and its rows are blanked in the normal colours when the dialogue goes on.
TEST_F(SaveTest, TheHostsReasonForAnErrorWithoutWordsOfItsOwnIsShownBelowTheColourSamples) {
  const struct {
    std::string reason, row24, row25;
  } cases[] = {
      {"cannot write /srv/pharmacy/shared/main-street-branch/counter-2/SETTINGS.DAT: input/output error at "
       "sector 2046 of the disk",
       "Cannot write /srv/pharmacy/shared/main-street-branch/counter-2/SETTINGS.DAT:",
       "input/output error at sector 2046 of the disk"},
      {testing::kLongHostReason, "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2",
       "stopped answering while the file was being opened; the server said:..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row24);
    ScriptedHost h;
    h.WriteFile("SETTINGS.DAT", ExistingRecord());
    h.AddFault({FileOp::kSync, "SETTINGS.DAT", 0, -1, Status::Code::kIoError, c.reason});
    const ProgramRun run(ProgramToRun::kSettings, h, "D:{Enter}" + Enters(14) + "Y{Snap:failed}{Esc}x");
    const Screen& failed = run.Snap("failed");
    EXPECT_EQ(Row(failed, 20), "SETTINGS.DAT WAS NOT SAVED: THE DISK REPORTED AN ERROR");
    EXPECT_EQ(Row(failed, 24), c.row24);
    EXPECT_EQ(Row(failed, 25), c.row25);
    EXPECT_TRUE(ColorsAre(failed, 25, 1, int(c.row25.size()), 12, 2));
    EXPECT_FALSE(ColorsAre(failed, 25, int(c.row25.size()) + 1, 1, 12, 2)) << "the error colours end with the text";
    EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
    EXPECT_EQ(Row(h, 24) + Row(h, 25), "");
    EXPECT_TRUE(ColorsAre(h, 24, 1, 79, 14, 1));
    EXPECT_TRUE(ColorsAre(h, 25, 1, 79, 14, 1));
  }
}

// Another terminal reading SETTINGS.DAT holds the save off for a moment; one that holds it
// past the bound is a save refused like any other, and the file keeps its record.
TEST_F(SaveTest, ASaveWaitsForReadersAtOtherTerminalsAndIsRefusedWhenTheyStay) {
  const std::string record = ExistingRecord();
  Install(record);
  host.Type("D:{Enter}" + Enters(14));
  host.Then([&] { ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kShared, 0, 128).ok()); });
  std::string waiting;
  host.OnPause([&](int n) {
    if (n == 1) waiting = Row(host, 24);
  });
  RunUntilKeysRunOut("Y");
  EXPECT_EQ(waiting, "SETTINGS.DAT is being read at another terminal - waiting");
  EXPECT_EQ(Row(host, 24), "");
  EXPECT_EQ(Row(host, 20), "SETTINGS.DAT WAS NOT SAVED: IT IS IN USE AT ANOTHER TERMINAL");
  EXPECT_EQ(Settings(), record);

  // The reader goes after a moment: the save is made, whole.
  ScriptedHost h;
  h.WriteFile("SETTINGS.DAT", record);
  h.Type("D:{Enter}" + Enters(14));
  h.Then([&] { ASSERT_TRUE(h.HoldLockElsewhere("SETTINGS.DAT", LockKind::kShared, 0, 128).ok()); });
  h.OnPause([&](int n) {
    if (n == 2) h.ReleaseLocksElsewhere();
  });
  EXPECT_EQ(Ending(ProgramRun(ProgramToRun::kSettings, h, "Y{Enter}")), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(h.pauses(), 2);
  const std::string saved = h.ReadFile("SETTINGS.DAT");
  EXPECT_EQ(saved.size(), 128u);
  EXPECT_EQ(saved.substr(0, 20), "D:\\                 ");
  EXPECT_EQ(saved.substr(76), record.substr(76));
}

TEST_F(SaveTest, WithoutRecordLocksSettingsSaysSoOnceAndSavesAsBefore) {
  Install(ExistingRecord());
  host.AddFault({FileOp::kLock, "SETTINGS.DAT", 0, -1, Status::Code::kNoLocks});
  const ProgramRun run(ProgramToRun::kSettings, host, "{Snap:notice}kD:{Enter}" + Enters(14) + "Y{Enter}");
  const std::string told = Row(run.Snap("notice"), 24) + "|" + Row(run.Snap("notice"), 25);
  EXPECT_EQ(told,
            "Changes from two terminals at once are not protected on this start folder:|"
            "its file system keeps no record locks. - Press any Key");
  EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Settings().substr(0, 20), "D:\\                 ");
  EXPECT_EQ(Row(host, 24) + Row(host, 25), "");  // blanked after its key
}

TEST_F(SaveTest, FailedSaveOfANewFileLeavesItEmpty) {
  host.AddFault({FileOp::kSync, "SETTINGS.DAT", 0, 1, Status::Code::kIoError});
  RunUntilKeysRunOut(kSaveAsItStands);
  EXPECT_EQ(Settings(), "");
}

TEST_F(SaveTest, SettingsFileThatCannotBeOpenedIsReportedAndTheProgramEnds) {
  host.AddFault({FileOp::kOpen, "SETTINGS.DAT", 0, -1, Status::Code::kNotPermitted});
  const Outcome o = Run("x");
  EXPECT_EQ(Ending(o), "end 1");
  EXPECT_EQ(Row(host, 5), "SETTINGS.DAT cannot be opened or created in the current directory.");
  EXPECT_NE(Row(host, 6).find("permission denied"), std::string::npos);
  EXPECT_EQ(Row(host, 10), "The parameters cannot be edited here - Press any Key");
  EXPECT_EQ(host.keysLeft(), 0u);
}

}  // namespace
}  // namespace vrd::testing
