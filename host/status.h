// The outcome of a host operation: success, or a failure kind with a message for the user.
#pragma once

#include <string>
#include <utility>

namespace vrd {

class [[nodiscard]] Status final {
 public:
  enum class Code {
    kOk,
    kNotFound,
    kBadPath,
    kNoSpace,
    kIoError,
    kRefused,
    kNotPermitted,
    kLocked,   // a record lock of another terminal covers the bytes asked for
    kNoLocks,  // the file system keeps no record locks
    // The open file is no longer the file at its path: replaced or removed since it was opened.
    kReplaced,
  };

  Status() = default;
  static Status Ok() { return Status(); }
  static Status NotFound(std::string m) { return Status(Code::kNotFound, std::move(m)); }
  static Status BadPath(std::string m) { return Status(Code::kBadPath, std::move(m)); }
  static Status NoSpace(std::string m) { return Status(Code::kNoSpace, std::move(m)); }
  static Status IoError(std::string m) { return Status(Code::kIoError, std::move(m)); }
  static Status Refused(std::string m) { return Status(Code::kRefused, std::move(m)); }
  static Status NotPermitted(std::string m) { return Status(Code::kNotPermitted, std::move(m)); }
  static Status Locked(std::string m) { return Status(Code::kLocked, std::move(m)); }
  static Status NoLocks(std::string m) { return Status(Code::kNoLocks, std::move(m)); }
  static Status Replaced(std::string m) { return Status(Code::kReplaced, std::move(m)); }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

  // The same failure with the step it happened in put in front of its message; its kind is
  // kept. Success stays success.
  Status WithContext(const std::string& what) const {
    if (ok()) return *this;
    return Status(code_, what + ": " + message_);
  }

  // Says at the call that the outcome is not wanted there (a best-effort step whose failure
  // changes nothing the user sees or keeps). Every such drop is written out this way.
  void Ignore() const {}

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}
  Code code_ = Code::kOk;
  std::string message_;
};

}  // namespace vrd
