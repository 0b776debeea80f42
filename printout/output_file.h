// A file vrd-lpt writes: standard output, or a named file that appears whole or not at all
// (written beside its place under a temporary name, put on disk, renamed over it once complete,
// and its folder put on disk, through the host paths), so that a file vrd-lpt says it wrote is
// there after a power loss, and one it could not write leaves the old file as it was.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "host/host_paths.h"
#include "host/status.h"

namespace vrd::lpt {

class OutputFile final {
 public:
  // "" or "-": standard output.
  OutputFile(HostPaths& paths, std::string path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Each fails once anything has failed, with the first failure, which names the output.
  Status Open();
  Status Write(const void* data, size_t n);
  // Flushes, and puts a named file in its place.
  Status Commit();

  // The first failure (Ok while there was none).
  const Status& failure() const { return failure_; }
  const std::string& path() const { return path_; }

 private:
  Status Fail(const Status& s);
  Status WriteStandardOutput(const void* data, size_t n);

  const std::string path_;
  std::optional<WholeFileReplacement> replacement_;  // a named file: dropped uncommitted, it is removed
  uint64_t written_ = 0;
  Status failure_;
};

}  // namespace vrd::lpt
