// The pass over PRESFILE.DAT on several threads: whatever their number, the work files, the
// counts and what the user is told are those of the pass on one thread, over a file of several
// pieces whose matches, voided fills and unknown patients fall on both sides of every piece's
// edge; a read or a write that fails is told where one thread tells it; and the threads the
// scan starts, its own among them, never outnumber the processors allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/parameters.h"
#include "host/forwarding_files.h"
#include "host/forwarding_host.h"
#include "tests/support/log_fixture.h"
#include "usagelog/log_scan.h"
#include "usagelog/log_sort.h"
#include "usagelog/sort_line.h"

namespace vrd::testing {
namespace {

struct ScanOutcome {
  ScanResult result;
  std::vector<int32_t> found;
  std::string unsorted;
  std::string work;
};

class LogScanTest : public ::testing::Test {
 protected:
  LogFixture f;
  int expected = 0;  // matches of amoxicillin 250 and atenolol, 2010 on, with a patient on file

  // 9,000 prescriptions (4 pieces of 2,048 records and a bit), a few drugs in turn.
  void AddManyPrescriptions() {
    const int16_t drugs[] = {kAmoxicillin250, kWarfarin, kAtenolol, kAmoxicillin500, kAmoxicillin250};
    for (int i = 0; i < 9000; ++i) {
      const int16_t drug = drugs[i % 5];
      const int32_t issued = i % 3 == 0 ? 91231 : 100101 + (i % 28);  // 12-31-09 falls outside the range
      const int16_t patient = int16_t(1 + i % 6);  // 4: index entry 0; 5 and 6: beyond the index
      PrescriptionRecord rx = f.Rx(100000 + (i * 7919) % 90000, drug, issued, 2, int16_t(i % 3), patient);
      if (i % 11 == 0) {
        f.files.AddVoided(rx);
        continue;
      }
      f.Add(rx);
      if ((drug == kAmoxicillin250 || drug == kAtenolol) && issued >= 100101 && patient <= 3) ++expected;
    }
    f.WriteFiles();
  }

  // threads: 0, as many as the scan chooses.
  ScanOutcome Scan(int threads) { return Scan(f.host, threads); }
  ScanOutcome Scan(Host& host, int threads) {
    vrd::Program p(host);
    p.parameters = NewParameterRecord(CalendarDate{2026, 12, 22});
    p.colors = ColorsOf(p.parameters);
    p.catalogue = BuildCatalogue(p.parameters, true);
    SelectedDrugList list;
    list.entries = {SelectedDrug{kAmoxicillin250, FixtureDrugName(kAmoxicillin250), 0},
                    SelectedDrug{kAtenolol, FixtureDrugName(kAtenolol), 0}};
    const LogDateRange range{100101, 261222, "01-01-10", "12-22-26"};
    ScanOutcome out;
    if (threads > 0) f.host.scriptedThreads().SetProcessorsAllowed(threads);
    out.result = threads > 0 ? ScanPrescriptions(p, list, range, threads) : ScanPrescriptions(p, list, range);
    for (const SelectedDrug& d : list.entries) out.found.push_back(d.RxFound);
    out.unsorted = f.host.ReadFile(kUnsortedFileName);
    out.work = f.host.ReadFile(f.DataFile("DRUSELOG.WRK"));
    return out;
  }
};

TEST_F(LogScanTest, ThreadsWriteWhatOneThreadWrites) {
  AddManyPrescriptions();
  const ScanOutcome alone = Scan(1);
  ASSERT_FALSE(alone.result.failed) << alone.result.problem.what;
  EXPECT_EQ(alone.result.matchCount, expected);
  EXPECT_EQ(alone.found[0] + alone.found[1], expected);
  EXPECT_EQ(alone.unsorted.size(), size_t(expected) * 17);
  EXPECT_EQ(alone.work.size(), size_t(expected) * 132);
  ASSERT_EQ(alone.result.notes.size(), 1u);  // the patients beyond their files
  for (int threads : {2, 3, 7}) {
    SCOPED_TRACE(threads);
    const ScanOutcome together = Scan(threads);
    EXPECT_FALSE(together.result.failed);
    EXPECT_EQ(together.result.matchCount, alone.result.matchCount);
    EXPECT_EQ(together.result.notes, alone.result.notes);
    EXPECT_EQ(together.found, alone.found);
    EXPECT_TRUE(together.unsorted == alone.unsorted);
    EXPECT_TRUE(together.work == alone.work);
  }
}

// A file layer of the test's own over the files: the file whose DOS path holds `name` is opened
// behind a file that plays what the test wants.
class OneFileBehind final : public ForwardingFileSystem {
 public:
  using Wrap = std::function<std::unique_ptr<File>(std::unique_ptr<File>)>;
  OneFileBehind(FileSystem& target, std::string name, Wrap wrap)
      : ForwardingFileSystem(target), name_(std::move(name)), wrap_(std::move(wrap)) {}
  Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) override {
    Status s = ForwardingFileSystem::Open(dosPath, mode, file);
    if (s.ok() && dosPath.find(name_) != std::string::npos) *file = wrap_(std::move(*file));
    return s;
  }

 private:
  std::string name_;
  Wrap wrap_;
};

// PRESFILE.DAT as another program leaves it that cuts it short after the scan took its
// length: the length still says 9,001 records, the reads find 5,000.
class LongerThanItIs final : public ForwardingFile {
 public:
  LongerThanItIs(std::unique_ptr<File> target, uint64_t claimed) : ForwardingFile(std::move(target)), claimed_(claimed) {}
  Status Size(uint64_t* bytes) override {
    *bytes = claimed_;
    return Status::Ok();
  }

 private:
  uint64_t claimed_;
};

// The host with one file of the test's own.
class HostWithOneFileBehind final : public ForwardingHost {
 public:
  HostWithOneFileBehind(Host& target, std::string name, OneFileBehind::Wrap wrap)
      : ForwardingHost(target), files_(target.files(), std::move(name), std::move(wrap)) {}
  FileSystem& files() override { return files_; }

 private:
  OneFileBehind files_;
};

class LogScanCutShort : public LogScanTest, public ::testing::WithParamInterface<int> {};

TEST_P(LogScanCutShort, ScansWhatIsThereAndSaysWhereTheFileEnded) {
  AddManyPrescriptions();
  const std::string presFile = (f.host.driveC() + "/VRD/DAT/PRESFILE.DAT");
  std::filesystem::resize_file(presFile, 5000 * 256);
  HostWithOneFileBehind cut(f.host, "PRESFILE.DAT", [](std::unique_ptr<File> file) {
    return std::make_unique<LongerThanItIs>(std::move(file), uint64_t(9001 * 256));
  });
  const ScanOutcome out = Scan(cut, GetParam());
  EXPECT_FALSE(out.result.failed) << out.result.problem.what;
  EXPECT_NE(std::find(out.result.notes.begin(), out.result.notes.end(),
                      "PRESFILE.DAT ended at record 5000 while it was read."),
            out.result.notes.end());
  // The matches of records 2 to 5000 and no others: what the same file, cut before the scan,
  // gives.
  const ScanOutcome whole = Scan(1);
  EXPECT_EQ(out.result.matchCount, whole.result.matchCount);
  EXPECT_GT(out.result.matchCount, 0);
  EXPECT_LT(out.result.matchCount, expected);
  EXPECT_TRUE(out.unsorted == whole.unsorted);
  EXPECT_TRUE(out.work == whole.work);
}

INSTANTIATE_TEST_SUITE_P(Threads, LogScanCutShort, ::testing::Values(1, 3, 7));

// PRESFILE.DAT with a bad place on the disk: every read that reaches record 4098 or beyond fails,
// whichever thread asks and in whatever order.
class BadFrom final : public ForwardingFile {
 public:
  explicit BadFrom(std::unique_ptr<File> target) : ForwardingFile(std::move(target)) {}
  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override {
    if (offset + n > kBadFrom) return Status::IoError("Input/output error");
    return ForwardingFile::ReadAt(offset, buffer, n, got);
  }

 private:
  static constexpr uint64_t kBadFrom = 4097 * 256;
};

class LogScanFailure : public LogScanTest, public ::testing::WithParamInterface<int> {};

TEST_P(LogScanFailure, AReadThatFailsEndsThePassWhereItDoesOnOneThread) {
  AddManyPrescriptions();
  HostWithOneFileBehind bad(f.host, "PRESFILE.DAT",
                                   [](std::unique_ptr<File> file) { return std::make_unique<BadFrom>(std::move(file)); });
  const ScanOutcome alone = Scan(bad, 1);
  const ScanOutcome out = Scan(bad, GetParam());
  EXPECT_TRUE(out.result.failed);
  EXPECT_EQ(out.result.problem.what, "PRESFILE.DAT cannot be read at record 4098.");
  EXPECT_EQ(out.result.problem.why.code(), Status::Code::kIoError);
  EXPECT_GT(out.result.matchCount, 0);  // the two pieces before it
  EXPECT_EQ(out.result.matchCount, alone.result.matchCount);
  EXPECT_EQ(out.found, alone.found);
  EXPECT_TRUE(out.unsorted == alone.unsorted);
}


// PRESCIDX.UNS on a full disk: every append is refused, and the first refused one is measured.
class Refusing final : public ForwardingFile {
 public:
  Refusing(std::unique_ptr<File> target, size_t* firstRefused) : ForwardingFile(std::move(target)), first_(firstRefused) {}
  Status Append(const void*, size_t n) override {
    if (*first_ == 0) *first_ = n;
    return Status::NoSpace("no space left on device");
  }

 private:
  size_t* first_;
};

// The pass ends at the write that fails, on any number of threads: the counts shown are those
// of the matches that write held, and no match after it is counted.
TEST_P(LogScanFailure, ThePassEndsAtTheWriteThatFails) {
  AddManyPrescriptions();
  size_t firstRefusedBytes = 0;
  HostWithOneFileBehind full(f.host, kUnsortedFileName, [&](std::unique_ptr<File> file) {
    return std::make_unique<Refusing>(std::move(file), &firstRefusedBytes);
  });
  const ScanOutcome out = Scan(full, GetParam());
  EXPECT_TRUE(out.result.failed);
  EXPECT_EQ(out.result.problem.what, "The log's work files cannot be written.");
  EXPECT_EQ(out.result.problem.why.code(), Status::Code::kNoSpace);
  const size_t refusedLines = firstRefusedBytes / (kSortLineLength + 2);
  ASSERT_GT(refusedLines, 0u);
  ASSERT_LT(refusedLines, size_t(expected));  // the pass had more matches to go
  EXPECT_EQ(size_t(out.found[0] + out.found[1]), refusedLines);
  EXPECT_EQ(size_t(out.result.matchCount), refusedLines);
}

INSTANTIATE_TEST_SUITE_P(Threads, LogScanFailure, ::testing::Values(1, 2, 3, 7));

// Left to choose, the scan takes threads on a large file, never more of them (its own among
// them) than the processors allowed, and writes what one thread writes.
class LogScanProcessors : public LogScanTest, public ::testing::WithParamInterface<int> {};

TEST_P(LogScanProcessors, ThreadsNeverOutnumberTheProcessorsAllowed) {
  AddManyPrescriptions();
  const ScanOutcome alone = Scan(1);
  const int processors = GetParam();
  ScriptedThreads& threads = f.host.scriptedThreads();
  threads.SetProcessorsAllowed(processors);
  const int startedBefore = threads.started();
  const ScanOutcome chosen = Scan(0);
  EXPECT_LE(threads.mostAtOnce() + 1, processors);
  if (processors > 1) {
    EXPECT_GT(threads.started(), startedBefore);
  }
  EXPECT_EQ(chosen.result.matchCount, alone.result.matchCount);
  EXPECT_TRUE(chosen.unsorted == alone.unsorted);
  EXPECT_TRUE(chosen.work == alone.work);
}

INSTANTIATE_TEST_SUITE_P(Processors, LogScanProcessors, ::testing::Values(1, 2, 4, 15));

}  // namespace
}  // namespace vrd::testing
