// The suite's files on a POSIX file system, through a DriveMap.
#pragma once

#include <cerrno>

#include "host/dos_path.h"
#include "host/files.h"

namespace vrd {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(DriveMap drives) : drives_(std::move(drives)) {}
  Status Resolve(const std::string& dosPath, std::string* hostPath) override;
  Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) override;
  Status Delete(const std::string& dosPath) override;
  bool Exists(const std::string& dosPath) override;

 private:
  DriveMap drives_;
};

// Opens the file at a host path, as PosixFileSystem::Open does once the DOS path is resolved.
Status OpenHostFile(const std::string& path, OpenMode mode, std::unique_ptr<File>* file);

// Runs a system call again while a signal cuts it short; its result, errno set where it failed.
template <typename Call>
int Retried(Call call) {
  int r;
  do {
    r = call();
  } while (r < 0 && errno == EINTR);
  return r;
}

// errno of a failed call on path turned into a status, in one place.
Status ErrnoStatus(const std::string& what, const std::string& path, int error);

}  // namespace vrd
