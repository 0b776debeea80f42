// Host paths that hand every call to others: the base of a layer of host paths that changes one
// thing (a fault on some call) and takes the rest as the layer beneath has it. ReplaceWhole is
// built on the calls, so it is not forwarded: a layer's faults reach it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/host_paths.h"

namespace vrd {

// The host paths forwarded to outlive this layer.
class ForwardingHostPaths : public HostPaths {
 public:
  explicit ForwardingHostPaths(HostPaths& target) : target_(target) {}
  ForwardingHostPaths(const ForwardingHostPaths&) = delete;
  ForwardingHostPaths& operator=(const ForwardingHostPaths&) = delete;

  HostPaths& target() const { return target_; }

  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override {
    return target_.Open(path, mode, file);
  }
  Status KindOf(const std::string& path, PathKind* kind) override { return target_.KindOf(path, kind); }
  Status MakeFolder(const std::string& path) override { return target_.MakeFolder(path); }
  Status ListFolder(const std::string& path, std::vector<std::string>* names) override {
    return target_.ListFolder(path, names);
  }
  Status Rename(const std::string& from, const std::string& to) override { return target_.Rename(from, to); }
  Status Remove(const std::string& path) override { return target_.Remove(path); }
  Status SyncFolder(const std::string& path) override { return target_.SyncFolder(path); }
  Status MakeUnique(const std::string& prefix, PathKind kind, std::string* made) override {
    return target_.MakeUnique(prefix, kind, made);
  }
  Status ModeOf(const std::string& path, uint32_t* mode) override { return target_.ModeOf(path, mode); }
  Status SetMode(const std::string& path, uint32_t mode) override { return target_.SetMode(path, mode); }
  uint32_t NewMode(PathKind kind) override { return target_.NewMode(kind); }
  Status Exchange(const std::string& a, const std::string& b) override { return target_.Exchange(a, b); }
  LocalTime Now() override { return target_.Now(); }
  int64_t SteadyMilliseconds() override { return target_.SteadyMilliseconds(); }
  void Sleep(int milliseconds) override { target_.Sleep(milliseconds); }
  bool IsTerminal(int fd) override { return target_.IsTerminal(fd); }

 private:
  HostPaths& target_;
};

}  // namespace vrd
