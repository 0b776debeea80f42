#include "printout/output_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/host_paths.h"

namespace vrd::lpt {

OutputFile::OutputFile(std::string path) : path_(path == "-" ? "" : std::move(path)) {}

OutputFile::~OutputFile() {
  if (path_.empty()) return;
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

bool OutputFile::Fail(const std::string& what) {
  if (!failed_) error_ = "cannot write " + (path_.empty() ? std::string("standard output") : path_) + ": " + what;
  failed_ = true;
  return false;
}

bool OutputFile::Open() {
  if (path_.empty()) {
    fd_ = STDOUT_FILENO;
    return true;
  }
  temporary_ = path_ + ".partial-XXXXXX";
  fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    const int e = errno;
    temporary_.clear();
    return Fail(std::strerror(e));
  }
  // mkostemp makes the file for its owner alone; the finished file gets the usual mode.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd_, 0666 & ~mask);
  return true;
}

bool OutputFile::Write(const void* data, size_t n) {
  if (failed_) return false;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = write(fd_, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return Fail(std::strerror(w < 0 ? errno : EIO));
    p += w;
    n -= size_t(w);
  }
  return true;
}

bool OutputFile::Commit() {
  if (failed_) return false;
  if (path_.empty()) return true;
  int synced;
  do {
    synced = fsync(fd_);
  } while (synced != 0 && errno == EINTR);
  if (synced != 0) return Fail(std::strerror(errno));
  const int rc = close(fd_);
  fd_ = -1;
  if (rc != 0) return Fail(std::strerror(errno));
  if (rename(temporary_.c_str(), path_.c_str()) != 0) return Fail(std::strerror(errno));
  committed_ = true;
  // The new name on disk too: a file said to be written is there after a power loss.
  const Status named = PosixHostPaths().SyncFolder(FolderOf(path_));
  if (!named.ok()) return Fail(named.message());
  return true;
}

}  // namespace vrd::lpt
