// A file vrd-lpt writes: standard output, or a named file that appears whole or not at all
// (written beside its place under a temporary name, put on disk, renamed over it once complete,
// and its folder put on disk), so that a file vrd-lpt says it wrote is there after a power loss.
#pragma once

#include <cstddef>
#include <string>

namespace vrd::lpt {

class OutputFile final {
 public:
  // "" or "-": standard output.
  explicit OutputFile(std::string path);
  // A file that was not committed is removed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False once anything has failed; the reason is in error().
  bool Open();
  bool Write(const void* data, size_t n);
  // Flushes, and puts a named file in its place.
  bool Commit();

  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  bool Fail(const std::string& what);

  const std::string path_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
  std::string error_;
};

}  // namespace vrd::lpt
