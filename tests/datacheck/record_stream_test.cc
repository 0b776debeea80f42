// A pass over a record file that another program cuts short while its last piece is visited:
// the records it lost read as zeros, and the pass says it failed rather than that it read them.
#include "datacheck/record_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/posix_files.h"

namespace vrd::check {
namespace {

TEST(StreamRecords, AFileCutShortUnderItsLastPieceIsAFailedPass) {
  const std::string folder = std::filesystem::temp_directory_path() / ("vrd-stream-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/PRESFILE.DAT";
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    const std::string bytes(256 * 1024, 'x');  // 1,024 records: one piece
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  DriveMap drives;
  drives.currentDirectory = folder;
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

  file.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vrd::check
