// The suite's files on a POSIX file system, through a DriveMap.
#pragma once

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

// errno of a failed call on path turned into a status, in one place.
Status ErrnoStatus(const std::string& what, const std::string& path, int error);

}  // namespace vrd
