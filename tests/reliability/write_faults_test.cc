// Writes that fail, counted the way a test file layer counts them: the save is run again with
// its k-th write (then sync, then open) failing, for k = 1, 2, ... until a run meets no fault.
// After every run the file holds the old record or the new one, whole, and the screen says
// what happened when the save did not go through.
#include <gtest/gtest.h>

#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"

namespace vrd {
namespace {

using testing::ProgramToRun;

struct SaveCase {
  ProgramToRun program;
  const char* file;
  const char* notSaved;  // what the screen says when the record did not go to the file
};

// Keys that change the record and save it: SETTINGS a new title colour, STOCKER a count.
std::string SaveKeys(ProgramToRun program) {
  if (program != ProgramToRun::kSettings) return testing::MainRoadKeys(program);
  std::string keys;
  for (int i = 0; i < 13; ++i) keys += "{Enter}";
  return "{Enter}{Enter}2" + keys + "Y{Enter}";
}

// The program's save on sound files: the file before and after.
std::pair<std::string, std::string> CleanSave(const SaveCase& c) {
  ScriptedHost host;
  const testing::FileSet files = testing::PharmacyFiles();
  testing::Install(host, files);
  host.Type(SaveKeys(c.program));
  testing::RunGuarded(c.program, host);
  return {files.at(c.file), host.ReadFile(testing::DataPathOf(c.file))};
}

TEST(WriteFaults, EachFailingWriteLeavesTheOldRecordOrTheNewOne) {
  int faults = 0;
  for (const SaveCase& c : {SaveCase{ProgramToRun::kSettings, "SETTINGS.DAT", "SETTINGS.DAT WAS NOT SAVED"},
                            SaveCase{ProgramToRun::kStocker, "DRUGS.DAT", "The drug record was NOT saved"}}) {
    const auto [before, saved] = CleanSave(c);
    ASSERT_NE(before, saved) << "the main road saves a change";
    for (FileOp op : {FileOp::kWrite, FileOp::kSync, FileOp::kOpen}) {
      for (Status::Code code : {Status::Code::kNoSpace, Status::Code::kIoError}) {
        for (int k = 0;; ++k) {
          SCOPED_TRACE(std::string(testing::NameOf(c.program)) + " op " + std::to_string(int(op)) + " code " +
                       std::to_string(int(code)) + " failing call " + std::to_string(k + 1));
          ScriptedHost host;
          testing::Install(host, testing::PharmacyFiles());
          host.AddFault(FileFault{op, c.file, k, 1, code});
          host.Type(SaveKeys(c.program));
          const testing::GuardedRun run = testing::RunGuarded(c.program, host);
          const std::string after = host.ReadFile(testing::DataPathOf(c.file));
          EXPECT_TRUE(after == before || after == saved) << "the file is neither the old nor the new one";
          if (host.faultsHit() == 0) break;  // the k-th call was never made: every call has failed once
          ++faults;
          if (after == before) {
            // Not saved: the user is told, by the save's own message or, when the file could not
            // even be opened, by the failure itself.
            // (a reason that begins a row begins with a capital).
            EXPECT_TRUE(run.seen.find(c.notSaved) != std::string::npos ||
                        run.seen.find("injected fault on") != std::string::npos ||
                        run.seen.find("Injected fault on") != std::string::npos)
                << run.seen;
          }
          ASSERT_LT(k, 50) << "more calls than a save makes";
        }
      }
    }
  }
  std::printf("write faults injected: %d\n", faults);
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

// DISPLOG's work files failing at each of their calls in turn (open, write, read, delete,
// size): the run ends or waits for a key, and no data file changes. The messages themselves are
// the DISPLOG tests' business.
TEST(WriteFaults, EachFailingWorkFileCallEndsTheRunAndTouchesNoDataFile) {
  const testing::FileSet sound = testing::PharmacyFiles();
  int faults = 0;
  for (const char* work : {"PRESCIDX.UNS", "PRESCIDX.SRT", "DRUSELOG.WRK"}) {
    for (FileOp op : {FileOp::kOpen, FileOp::kWrite, FileOp::kRead, FileOp::kDelete, FileOp::kSize}) {
      for (int k = 0; k < 50; ++k) {
        SCOPED_TRACE(std::string(work) + " op " + std::to_string(int(op)) + " failing call " + std::to_string(k + 1));
        ScriptedHost host;
        testing::Install(host, sound);
        host.AddFault(FileFault{op, work, k, 1, Status::Code::kNoSpace});
        host.Type(testing::MainRoadKeys(testing::ProgramToRun::kDispLog));
        const testing::GuardedRun run = testing::RunGuarded(testing::ProgramToRun::kDispLog, host);
        EXPECT_EQ(testing::Snapshot(host, sound), sound);
        if (host.faultsHit() == 0) break;
        ++faults;
      }
    }
  }
  std::printf("work-file faults injected: %d\n", faults);
}

}  // namespace
}  // namespace vrd
