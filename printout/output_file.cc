/*
 * Sends bytes to standard output or to a replacement file, depending on whether replacement_ was
 * made. Open comes first, then Write in order, then Commit. Results pass through Fail, whose
 * stored failure stops later calls.
 */
#include "printout/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vrd::lpt {

OutputFile::OutputFile(HostPaths& paths, std::string path) : path_(path == "-" ? "" : std::move(path)) {
  // Two runs may write the same output at once: each writes under a name of its own.
  if (!path_.empty()) replacement_.emplace(paths, path_, WholeFileReplacement::Passing::kOwn);
}

Status OutputFile::Fail(const Status& s) {
  if (s.ok()) return s;
  // Only the first failure is stored, so a later one can't hide the cause.
  if (failure_.ok()) failure_ = s.WithContext("cannot write " + (path_.empty() ? std::string("standard output") : path_));
  return failure_;
}

Status OutputFile::Open() {
  if (!failure_.ok()) return failure_;
  return replacement_ ? Fail(replacement_->Begin()) : Status::Ok();
}

Status OutputFile::WriteStandardOutput(const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    // write may take only part of the data, so the loop goes on from there.
    const ssize_t w = write(STDOUT_FILENO, p, n);
    if (w < 0 && errno == EINTR) continue;
    // A result of 0 sets no errno, so EIO stands in and the loop can't spin.
    if (w <= 0) return Status::IoError(std::strerror(w < 0 ? errno : EIO));
    p += w;
    n -= size_t(w);
  }
  return Status::Ok();
}

Status OutputFile::Write(const void* data, size_t n) {
  if (!failure_.ok()) return failure_;
  if (!replacement_) return Fail(WriteStandardOutput(data, n));
  Status s = replacement_->file().WriteAt(written_, data, n);
  if (s.ok()) written_ += n;
  return Fail(s);
}

Status OutputFile::Commit() {
  if (!failure_.ok()) return failure_;
  return replacement_ ? Fail(replacement_->Commit()) : Status::Ok();
}

}  // namespace vrd::lpt
