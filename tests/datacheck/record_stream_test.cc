// A pass over a record file that another program cuts short while its last piece is visited:
// the records it lost read as zeros, and the pass says it failed rather than that it read them.
#include "datacheck/record_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/posix_files.h"
#include "tests/support/temporary_folder.h"

namespace vrd::check {
namespace {

TEST(StreamRecords, AFileCutShortUnderItsLastPieceIsAFailedPass) {
  const testing::TemporaryFolder folder("vrd-stream");
  const std::string path = folder.path() / "PRESFILE.DAT";
  testing::WriteFilledFile(path, 256 * 1024);  // 1,024 records: one piece
  DriveMap drives;
  drives.currentDirectory = folder.path();
  PosixFileSystem fs(drives);
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(OpenRecordFile(fs, "PRESFILE.DAT", OpenMode::kReadOnly, 256, &file).ok());
  int64_t zeroed = 0;
  Status s = StreamRecords(*file, 1, 1024, [&](int64_t n, const uint8_t* bytes) {
    if (n == 1) {
      EXPECT_EQ(truncate(path.c_str(), 4096), 0);  // another program cuts it short
    }
    if (bytes[0] == 0) ++zeroed;
  });
  EXPECT_GT(zeroed, 0);
  EXPECT_EQ(s.code(), Status::Code::kIoError);
}

}  // namespace
}  // namespace vrd::check
