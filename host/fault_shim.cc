/*
 * Puts a list of armed faults in front of a file system, host paths and a printer port, so that
 * chosen calls fail without reaching the real target. Each overriding method asks FaultList::Check
 * first, and forwards to its base class only when the answer is Ok. Files and passes opened
 * through these layers come back wrapped, and share the list and its counters with the layer that
 * opened them. The wrappers hold the list by reference, so it must outlive them all. Methods not
 * overridden, such as StartSync, Replaced or ModeOf, go straight to the target and are not
 * counted.
 */
#include "host/fault_shim.h"

#include <algorithm>
#include <cctype>

namespace vrd {

namespace {

bool ContainsNoCase(const std::string& hay, const std::string& needle) {
  // Without this, an empty needle in an empty hay would count as missing, since std::search
  // returns hay.begin(), which is then also hay.end(). A fault with no name thus matches every
  // path.
  if (needle.empty()) return true;
  auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(), [](char a, char b) {
    // The casts matter for bytes above 127: toupper is undefined for a negative char.
    return std::toupper((unsigned char)a) == std::toupper((unsigned char)b);
  });
  return it != hay.end();
}

// A reason set on the fault replaces the whole message, so the path is then not in it. A code
// without a case of its own comes out as IoError.
Status InjectedFailure(const FileFault& fault, const std::string& dosPath) {
  const auto words = [&](const char* usual) {
    return fault.reason.empty() ? "injected fault on " + dosPath + ": " + usual : fault.reason;
  };
  switch (fault.code) {
    case Status::Code::kNoSpace: return Status::NoSpace(words("no space left on device"));
    case Status::Code::kNotPermitted: return Status::NotPermitted(words("permission denied"));
    case Status::Code::kNotFound: return Status::NotFound(words("no such file"));
    case Status::Code::kBadPath: return Status::BadPath(words("the path cannot be reached"));
    case Status::Code::kNoLocks: return Status::NoLocks(words("the file system keeps no record locks"));
    case Status::Code::kLocked: return Status::Locked(words("locked by another program"));
    case Status::Code::kRefused: return Status::Refused(words("the printer is off line"));
    default: return Status::IoError(words("input/output error"));
  }
}

// Each piece of a pass is one read, and fails as a ReadAt would.
class FaultyReader final : public ForwardingReader {
 public:
  FaultyReader(std::unique_ptr<SequentialReader> target, FaultList& faults, std::string dosPath)
      : ForwardingReader(std::move(target)), faults_(faults), dosPath_(std::move(dosPath)) {}

  Status Next(size_t n, const uint8_t** data, size_t* got) override {
    *got = 0;
    // Counts as kRead, like ReadAt, so one fault's skip runs across both kinds of read.
    Status s = faults_.Check(FileOp::kRead, dosPath_);
    return s.ok() ? ForwardingReader::Next(n, data, got) : s;
  }

 private:
  FaultList& faults_;
  const std::string dosPath_;
};

// Each check comes before the forwarded call, so an injected failure leaves the file beneath
// untouched: no part of a write lands.
class FaultyFile final : public ForwardingFile {
 public:
  FaultyFile(std::unique_ptr<File> target, FaultList& faults, std::string dosPath)
      : ForwardingFile(std::move(target)), faults_(faults), dosPath_(std::move(dosPath)) {}

  Status Size(uint64_t* bytes) override {
    Status s = Check(FileOp::kSize);
    return s.ok() ? ForwardingFile::Size(bytes) : s;
  }
  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override {
    *got = 0;
    Status s = Check(FileOp::kRead);
    return s.ok() ? ForwardingFile::ReadAt(offset, buffer, n, got) : s;
  }
  Status WriteAt(uint64_t offset, const void* data, size_t n) override {
    Status s = Check(FileOp::kWrite);
    return s.ok() ? ForwardingFile::WriteAt(offset, data, n) : s;
  }
  Status Append(const void* data, size_t n) override {
    Status s = Check(FileOp::kWrite);
    return s.ok() ? ForwardingFile::Append(data, n) : s;
  }
  Status Truncate(uint64_t length) override {
    // Append, WriteAt and Truncate share kWrite, and so use up the same skip and times.
    Status s = Check(FileOp::kWrite);
    return s.ok() ? ForwardingFile::Truncate(length) : s;
  }
  Status Sync() override {
    Status s = Check(FileOp::kSync);
    return s.ok() ? ForwardingFile::Sync() : s;
  }
  Status Lock(LockKind kind, uint64_t offset, uint64_t length) override {
    // Asked for every kind, so giving a lock up with kUnlocked is counted and can fail too.
    Status s = Check(FileOp::kLock);
    return s.ok() ? ForwardingFile::Lock(kind, offset, length) : s;
  }
  std::unique_ptr<SequentialReader> ReadFrom(uint64_t offset) override {
    // Starting a pass asks nothing; each Next does. The pass comes from the file beneath, so its
    // reads do not go through this ReadAt and are not counted twice.
    return std::make_unique<FaultyReader>(ForwardingFile::ReadFrom(offset), faults_, dosPath_);
  }

 private:
  Status Check(FileOp op) { return faults_.Check(op, dosPath_); }

  FaultList& faults_;
  const std::string dosPath_;
};

// An open the list may fail; the file it lets open asks the list at every call of its own.
template <typename OpenTarget>
Status OpenFaulty(FaultList& faults, const std::string& path, std::unique_ptr<File>* file, OpenTarget openTarget) {
  // Asked before the target opens anything, so an injected failure creates no file, even in a mode
  // that would.
  Status s = faults.Check(FileOp::kOpen, path);
  if (!s.ok()) return s;
  // The caller's *file is set only once both steps succeed; on failure it keeps what it held.
  std::unique_ptr<File> target;
  s = openTarget(&target);
  if (!s.ok()) return s;
  *file = std::make_unique<FaultyFile>(std::move(target), faults, path);
  return Status::Ok();
}

}  // namespace

// Faults are tried in the order they were added, and the first that fires ends the search, so
// later ones do not count that call. With skip 2 and times 1, matching calls 1 and 2 pass, call 3
// fails and call 4 passes again.
Status FaultList::Check(FileOp op, const std::string& dosPath) {
  std::lock_guard lock(mutex_);
  ++calls_;
  for (Armed& a : armed_) {
    if ((a.fault.op != op && a.fault.op != FileOp::kAny) || !ContainsNoCase(dosPath, a.fault.nameContains)) continue;
    // A call let through here still goes on to the later faults, and may use up their skip or fail
    // on them.
    if (a.skipLeft > 0) {
      --a.skipLeft;
      continue;
    }
    // Zero means spent. A count of -1 is neither caught here nor lowered below, so that fault
    // fires from then on.
    if (a.timesLeft == 0) continue;
    if (a.timesLeft > 0) --a.timesLeft;
    ++hits_;
    return InjectedFailure(a.fault, dosPath);
  }
  return Status::Ok();
}

Status FaultyFileSystem::Resolve(const std::string& dosPath, std::string* hostPath) {
  Status s = faults_.Check(FileOp::kResolve, dosPath);
  return s.ok() ? ForwardingFileSystem::Resolve(dosPath, hostPath) : s;
}

Status FaultyFileSystem::Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) {
  // The qualified name calls the base's Open directly; a plain Open would come back to this
  // override without end.
  return OpenFaulty(faults_, dosPath, file,
                    [&](std::unique_ptr<File>* target) { return ForwardingFileSystem::Open(dosPath, mode, target); });
}

Status FaultyFileSystem::Delete(const std::string& dosPath) {
  Status s = faults_.Check(FileOp::kDelete, dosPath);
  return s.ok() ? ForwardingFileSystem::Delete(dosPath) : s;
}

bool FaultyFileSystem::Exists(const std::string& dosPath) {
  // An injected fault of any code reads as false, and the target is then not asked.
  return faults_.Check(FileOp::kExists, dosPath).ok() && ForwardingFileSystem::Exists(dosPath);
}

Status FaultyHostPaths::Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) {
  return OpenFaulty(faults_, path, file,
                    [&](std::unique_ptr<File>* target) { return ForwardingHostPaths::Open(path, mode, target); });
}

Status FaultyHostPaths::KindOf(const std::string& path, PathKind* kind) {
  Status s = faults_.Check(FileOp::kKindOf, path);
  return s.ok() ? ForwardingHostPaths::KindOf(path, kind) : s;
}

Status FaultyHostPaths::MakeFolder(const std::string& path) {
  Status s = faults_.Check(FileOp::kMakeFolder, path);
  return s.ok() ? ForwardingHostPaths::MakeFolder(path) : s;
}

Status FaultyHostPaths::ListFolder(const std::string& path, std::vector<std::string>* names) {
  Status s = faults_.Check(FileOp::kListFolder, path);
  return s.ok() ? ForwardingHostPaths::ListFolder(path, names) : s;
}

Status FaultyHostPaths::Rename(const std::string& from, const std::string& to) {
  Status s = faults_.Check(FileOp::kRename, to);
  return s.ok() ? ForwardingHostPaths::Rename(from, to) : s;
}

Status FaultyHostPaths::Remove(const std::string& path) {
  Status s = faults_.Check(FileOp::kDelete, path);
  return s.ok() ? ForwardingHostPaths::Remove(path) : s;
}

Status FaultyHostPaths::SyncFolder(const std::string& path) {
  Status s = faults_.Check(FileOp::kSyncFolder, path);
  return s.ok() ? ForwardingHostPaths::SyncFolder(path) : s;
}

Status FaultyHostPaths::MakeUnique(const std::string& prefix, PathKind kind, std::string* made) {
  // The finished name is not known yet, so a fault's nameContains is matched against the prefix.
  Status s = faults_.Check(kind == PathKind::kFolder ? FileOp::kMakeFolder : FileOp::kOpen, prefix);
  return s.ok() ? ForwardingHostPaths::MakeUnique(prefix, kind, made) : s;
}

Status FaultyHostPaths::Exchange(const std::string& a, const std::string& b) {
  Status s = faults_.Check(FileOp::kRename, b);
  return s.ok() ? ForwardingHostPaths::Exchange(a, b) : s;
}

Status FaultyPrinterPort::Send(const void* data, size_t n) {
  // The port has no path, so the fixed name stands in for one; a fault with an empty nameContains
  // matches it as well.
  Status s = faults_.Check(FileOp::kPrinterSend, kPrinterFaultName);
  return s.ok() ? ForwardingPrinterPort::Send(data, n) : s;
}

Status FaultyPrinterPort::Finish() {
  // On an injected failure the port beneath is not told that the run ended.
  Status s = faults_.Check(FileOp::kPrinterFinish, kPrinterFaultName);
  return s.ok() ? ForwardingPrinterPort::Finish() : s;
}

}  // namespace vrd
