// An absent file that cannot be created where the folder may not be written (a read-only
// mount): the open for writing is refused, the retry for reading finds no file, and what the
// user is told is the refusal, never the retry's "no such file".
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "host/posix_files.h"

namespace vrd {
namespace {

// A folder in which even root may create nothing: sysfs refuses new files.
constexpr const char* kUnwritableFolder = "/sys";

TEST(OpenRefusalTest, AFileThatCannotBeCreatedIsToldByTheFirstRefusal) {
  const std::string probe = std::string(kUnwritableFolder) + "/DRUSELOG.WRK";
  const int fd = open(probe.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
  const int refused = errno;
  if (fd >= 0) {
    close(fd);
    unlink(probe.c_str());
    GTEST_SKIP() << kUnwritableFolder << " takes new files on this machine";
  }
  if (refused != EACCES && refused != EROFS && refused != EPERM) GTEST_SKIP() << "refused otherwise: " << refused;

  DriveMap drives;
  drives.folders['C' - 'A'] = kUnwritableFolder;
  PosixFileSystem files(drives);
  std::unique_ptr<File> file;
  const Status s = files.Open("C:\\DRUSELOG.WRK", OpenMode::kReadWrite, &file);
  EXPECT_EQ(s.code(), Status::Code::kNotPermitted) << s.message();
  EXPECT_EQ(s.message().find("No such file"), std::string::npos) << s.message();
  EXPECT_NE(s.message().find(std::strerror(refused)), std::string::npos) << s.message();
  EXPECT_FALSE(files.Exists("C:\\DRUSELOG.WRK"));
}

}  // namespace
}  // namespace vrd
