// The scripted host's fault shim: a file system over the real one, and a printer port over the
// captured printer, that fail chosen calls the way a full disk, a failing disk, a file system
// without record locks or a printer that is off line or jams does. A fault names an operation
// and a part of the DOS path (the printer's is "LPT1"), lets some matching calls through, then
// fails once, a few times or from then on; a sweep raises the failing call's number by one
// until a run meets no fault.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/forwarding_files.h"
#include "host/forwarding_host_paths.h"
#include "host/forwarding_printer.h"

namespace vrd {

enum class FileOp {
  kOpen,
  kRead,
  kWrite,
  kSync,
  kDelete,
  kLock,
  kSize,           // a File's Size
  kExists,         // fails as "no such file": Exists says false
  kResolve,        // the DOS path cannot be turned into a host path
  kPrinterSend,    // a Send of the printer port: no byte of it is taken
  kPrinterFinish,  // the end of a print run
  kRename,         // host paths: a rename (the path matched is the one renamed to)
  kMakeFolder,     // host paths: a folder made
  kListFolder,     // host paths: a folder's names read
  kSyncFolder,     // host paths: a folder put on disk
  kKindOf,         // host paths: what is at a path
  kAny,            // every call above: with times -1, the program is gone from that call on
};

struct FileFault {
  FileOp op = FileOp::kWrite;
  std::string nameContains;                    // matched against the DOS path, without regard to case
  int skip = 0;                                // matching calls let through before the first failure
  int times = 1;                               // failures, then the calls pass again; -1 = from then on
  Status::Code code = Status::Code::kNoSpace;  // kNoLocks: a file system without record locks
  std::string reason = {};                     // set: the failure's words, in place of the usual ones
};

// The printer's name to the shim.
inline constexpr const char* kPrinterFaultName = "LPT1";

// A printer that refuses: the call after `skip` of the printer's sends (or run ends) fails, once,
// a few times or from then on (-1), the way a printer off line or jammed does.
inline FileFault PrinterFault(FileOp op, int skip, int times) {
  return FileFault{op, kPrinterFaultName, skip, times, Status::Code::kRefused};
}

// The faults armed, and how many calls they have failed.
class FaultList final {
 public:
  FaultList() = default;
  FaultList(const FaultList&) = delete;
  FaultList& operator=(const FaultList&) = delete;

  void Add(const FileFault& fault) { armed_.push_back(Armed{fault, fault.skip, fault.times}); }
  int hits() const { return hits_; }
  // Every call asked about, failed or not: a run's steps, for a sweep over them.
  int calls() const { return calls_; }
  // The status the call must fail with (its message names the DOS path), or Ok. Reads may
  // come from several threads at once.
  Status Check(FileOp op, const std::string& dosPath);

 private:
  struct Armed {
    FileFault fault;
    int skipLeft;
    int timesLeft;
  };
  std::mutex mutex_;
  std::vector<Armed> armed_;
  int hits_ = 0;
  int calls_ = 0;
};

// Every call of the file system, of the files it opens and of their passes asks the list first.
class FaultyFileSystem final : public ForwardingFileSystem {
 public:
  FaultyFileSystem(FileSystem& target, FaultList& faults) : ForwardingFileSystem(target), faults_(faults) {}

  Status Resolve(const std::string& dosPath, std::string* hostPath) override;
  Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) override;
  Status Delete(const std::string& dosPath) override;
  bool Exists(const std::string& dosPath) override;

 private:
  FaultList& faults_;
};

// Host paths whose every call, and every call of the files they open, asks the list first
// (matched against the host path). ReplaceWhole is made of those calls, so it fails where
// they do.
class FaultyHostPaths final : public ForwardingHostPaths {
 public:
  FaultyHostPaths(HostPaths& target, FaultList& faults) : ForwardingHostPaths(target), faults_(faults) {}

  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status KindOf(const std::string& path, PathKind* kind) override;
  Status MakeFolder(const std::string& path) override;
  Status ListFolder(const std::string& path, std::vector<std::string>* names) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Remove(const std::string& path) override;
  Status SyncFolder(const std::string& path) override;
  // A file made fails as an open, a folder as a folder made.
  Status MakeUnique(const std::string& prefix, PathKind kind, std::string* made) override;
  // Fails as a rename (the path matched is b).
  Status Exchange(const std::string& a, const std::string& b) override;

 private:
  FaultList& faults_;
};

// Every Send and Finish of the port asks the list first; the calls it lets through reach the
// port beneath.
class FaultyPrinterPort final : public ForwardingPrinterPort {
 public:
  FaultyPrinterPort(std::unique_ptr<PrinterPort> target, FaultList& faults)
      : ForwardingPrinterPort(std::move(target)), faults_(faults) {}

  Status Send(const void* data, size_t n) override;
  Status Finish() override;

 private:
  FaultList& faults_;
};

}  // namespace vrd
