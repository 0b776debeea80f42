// The pass over a file in mapped windows, when the file is cut short under it: the pages it no
// longer holds read as zeros instead of ending the program, and the pass reports a failed read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/posix_files.h"

namespace vrd {
namespace {

TEST(MappedReaderTest, AFileCutShortWhileItIsReadIsAFailedReadNotACrash) {
  const std::string folder = std::filesystem::temp_directory_path() / ("vrd-mapped-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/PRESFILE.DAT";
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    const std::string bytes(3 << 20, 'x');
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  DriveMap drives;
  drives.currentDirectory = folder;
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

  reader.reset();
  file.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vrd
