// The pass over a file in mapped windows, when the file is cut short under it: the pages it no
// longer holds read as zeros instead of ending the program, and the pass reports a failed read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/posix_files.h"
#include "tests/support/temporary_folder.h"

namespace vrd {
namespace {

TEST(MappedReaderTest, AFileCutShortWhileItIsReadIsAFailedReadNotACrash) {
  const testing::TemporaryFolder folder("vrd-mapped");
  const std::string path = folder.path() / "PRESFILE.DAT";
  testing::WriteFilledFile(path, 3 << 20);
  DriveMap drives;
  drives.currentDirectory = folder.path();
  PosixFileSystem fs(drives);
  std::unique_ptr<File> file;
  ASSERT_TRUE(fs.Open("PRESFILE.DAT", OpenMode::kReadOnly, &file).ok());
  std::unique_ptr<SequentialReader> reader = file->ReadFrom(0);
  const uint8_t* data = nullptr;
  size_t got = 0;
  ASSERT_TRUE(reader->Next(2 << 20, &data, &got).ok());
  ASSERT_EQ(got, size_t(2 << 20));

  ASSERT_EQ(truncate(path.c_str(), 4096), 0);  // another program cuts the file short
  EXPECT_EQ(data[100], 'x');                   // still in the file
  EXPECT_EQ(data[1 << 20], 0);                 // gone: zero, and the program goes on
  EXPECT_FALSE(reader->Finish().ok());         // a pass that ends on this window hears of it
  EXPECT_FALSE(reader->Next(2 << 20, &data, &got).ok());
}

}  // namespace
}  // namespace vrd
