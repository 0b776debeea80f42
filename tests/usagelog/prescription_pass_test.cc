// The pass alone: on any number of threads it hands take the pieces, and in them the matches,
// that the pass on one thread hands it, in the same order, and stops where take says; and the
// threads it is given never outnumber the processors, nor pay on a small file.
#include "usagelog/prescription_pass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/log_fixture.h"

namespace vrd::testing {
namespace {

// What take was given, piece by piece; take says stop after stopAfter pieces.
struct Record {
  std::vector<std::string> pieces;
  PieceTaker Taker(size_t stopAfter) {
    return [this, stopAfter](const Piece& p) {
      std::string s = std::to_string(p.first) + "+" + std::to_string(p.records) + "/" + std::to_string(p.whole);
      for (const FoundRecord& f : p.found)
        s += " " + std::to_string(f.entry) + ":" + std::string(f.line.data(), f.line.size()) +
             std::string(reinterpret_cast<const char*>(f.work.data()), f.work.size());
      pieces.push_back(s);
      return pieces.size() < stopAfter;
    };
  }
};

TEST(PrescriptionPassTest, ThreadsHandOverWhatOneThreadDoes) {
  LogFixture f;
  for (int i = 0; i < 12000; ++i)
    f.Add(f.Rx(100000 + (i * 7919) % 90000, i % 3 == 0 ? kAtenolol : kWarfarin, 100101 + i % 28, 2, int16_t(i % 3)));
  f.WriteFiles();
  SelectedDrugList list;
  list.entries = {SelectedDrug{kAtenolol, FixtureDrugName(kAtenolol), 0}};
  const MatchRule rule(list, LogDateRange{100101, 261222, "01-01-10", "12-22-26"});
  std::unique_ptr<File> presFile;
  ASSERT_TRUE(f.host.files().Open(f.DataFile("PRESFILE.DAT"), OpenMode::kReadOnly, &presFile).ok());

  for (size_t stopAfter : {size_t(100), size_t(3)}) {
    SCOPED_TRACE(stopAfter);
    Record alone;
    PassOnOneThread(*presFile, rule, 2, 12001, alone.Taker(stopAfter));
    ASSERT_EQ(alone.pieces.size(), std::min<size_t>(stopAfter, 6));  // 12,000 records: 5 pieces and a bit
    for (int threads : {2, 3, 7}) {
      SCOPED_TRACE(threads);
      Record together;
      PassOnThreads(f.host.threads(), threads, *presFile, rule, 2, 12001, together.Taker(stopAfter));
      EXPECT_EQ(together.pieces, alone.pieces);
    }
  }
}

TEST(PrescriptionPassTest, ThreadsForThePass) {
  const int64_t piece = int64_t(kPieceRecords);
  const struct {
    int processors;
    int64_t records;
    int threads;
  } cases[] = {
      {1, 1000000, 1}, {2, 1000000, 2}, {4, 1000000, 4}, {15, 1000000, 8},  // more would not read faster
      {15, 4 * piece, 1},                                                   // over before threads start
      {15, 4 * piece + 1, 5}, {3, 4 * piece + 1, 3},                        // never more than the pieces
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.processors) + " processors, " + std::to_string(c.records) + " records");
    EXPECT_EQ(ThreadsForPass(c.processors, c.records), c.threads);
  }
}

}  // namespace
}  // namespace vrd::testing
