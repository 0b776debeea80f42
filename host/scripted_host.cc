#include "host/scripted_host.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace vrd {

namespace {
bool ContainsNoCase(const std::string& hay, const std::string& needle) {
  if (needle.empty()) return true;
  auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                        [](char a, char b) { return std::toupper((unsigned char)a) == std::toupper((unsigned char)b); });
  return it != hay.end();
}
}  // namespace

// A shim over the POSIX files with a list of faults, each matched by operation and name.
class ScriptedHost::FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(DriveMap drives) : real_(std::move(drives)) {}

  void Add(FileFault f) { faults_.push_back(Armed{f, f.skip, f.times}); }
  int hits() const { return hits_; }

  // The status a call must fail with, or Ok.
  Status Check(FileOp op, const std::string& dosPath) {
    for (auto& a : faults_) {
      if (a.fault.op != op || !ContainsNoCase(dosPath, a.fault.nameContains)) continue;
      if (a.skipLeft > 0) { --a.skipLeft; continue; }
      if (a.timesLeft == 0) continue;
      if (a.timesLeft > 0) --a.timesLeft;
      ++hits_;
      const std::string m = "injected fault on " + dosPath;
      switch (a.fault.code) {
        case Status::Code::kNoSpace: return Status::NoSpace(m + ": no space left on device");
        case Status::Code::kNotPermitted: return Status::NotPermitted(m + ": permission denied");
        case Status::Code::kNotFound: return Status::NotFound(m + ": no such file");
        case Status::Code::kNoLocks: return Status::NoLocks(m + ": the file system keeps no record locks");
        case Status::Code::kLocked: return Status::Locked(m + ": locked by another program");
        default: return Status::IoError(m + ": input/output error");
      }
    }
    return Status::Ok();
  }

  Status Resolve(const std::string& dosPath, std::string* hostPath) override { return real_.Resolve(dosPath, hostPath); }
  Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) override;
  Status Delete(const std::string& dosPath) override {
    Status s = Check(FileOp::kDelete, dosPath);
    return s.ok() ? real_.Delete(dosPath) : s;
  }
  bool Exists(const std::string& dosPath) override { return real_.Exists(dosPath); }
  // The files as they are, past the faults: another terminal's view of them.
  FileSystem& real() { return real_; }

 private:
  struct Armed {
    FileFault fault;
    int skipLeft;
    int timesLeft;
  };
  PosixFileSystem real_;
  std::vector<Armed> faults_;
  int hits_ = 0;
};

namespace {
// Each piece of a pass is one read, and fails as a ReadAt would.
class FaultyReader final : public SequentialReader {
 public:
  using Checker = std::function<Status(FileOp)>;
  FaultyReader(std::unique_ptr<SequentialReader> real, Checker check)
      : real_(std::move(real)), check_(std::move(check)) {}
  Status Next(size_t n, const uint8_t** data, size_t* got) override {
    *got = 0;
    Status s = check_(FileOp::kRead);
    return s.ok() ? real_->Next(n, data, got) : s;
  }

 private:
  std::unique_ptr<SequentialReader> real_;
  Checker check_;
};

class FaultyFile final : public File {
 public:
  using Checker = std::function<Status(FileOp)>;
  FaultyFile(std::unique_ptr<File> real, Checker check) : real_(std::move(real)), check_(std::move(check)) {}
  Status Size(uint64_t* bytes) override { return real_->Size(bytes); }
  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override {
    *got = 0;
    Status s = check_(FileOp::kRead);
    return s.ok() ? real_->ReadAt(offset, buffer, n, got) : s;
  }
  Status WriteAt(uint64_t offset, const void* data, size_t n) override {
    Status s = check_(FileOp::kWrite);
    return s.ok() ? real_->WriteAt(offset, data, n) : s;
  }
  Status Append(const void* data, size_t n) override {
    Status s = check_(FileOp::kWrite);
    return s.ok() ? real_->Append(data, n) : s;
  }
  Status Truncate(uint64_t length) override {
    Status s = check_(FileOp::kWrite);
    return s.ok() ? real_->Truncate(length) : s;
  }
  Status Sync() override {
    Status s = check_(FileOp::kSync);
    return s.ok() ? real_->Sync() : s;
  }
  void StartSync() override { real_->StartSync(); }
  Status Lock(LockKind kind, uint64_t offset, uint64_t length) override {
    Status s = check_(FileOp::kLock);
    return s.ok() ? real_->Lock(kind, offset, length) : s;
  }
  bool Replaced() override { return real_->Replaced(); }
  std::unique_ptr<SequentialReader> ReadFrom(uint64_t offset) override {
    return std::make_unique<FaultyReader>(real_->ReadFrom(offset), check_);
  }

 private:
  std::unique_ptr<File> real_;
  Checker check_;
};
}  // namespace

Status ScriptedHost::FaultyFileSystem::Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) {
  Status s = Check(FileOp::kOpen, dosPath);
  if (!s.ok()) return s;
  std::unique_ptr<File> real;
  s = real_.Open(dosPath, mode, &real);
  if (!s.ok()) return s;
  *file = std::make_unique<FaultyFile>(std::move(real), [this, dosPath](FileOp op) { return Check(op, dosPath); });
  return Status::Ok();
}

// The printer: bytes into a string, with refusals at the first byte or a jam after some bytes.
class ScriptedHost::CapturePrinter final : public PrinterPort {
 public:
  explicit CapturePrinter(ScriptedHost& host) : host_(host) {}
  Status Send(const void* data, size_t n) override {
    if (host_.printerRefusals_ > 0) {
      --host_.printerRefusals_;
      ++host_.printerRefusedCount_;
      return Status::Refused("printer LPT1: is off line");
    }
    const auto* p = static_cast<const char*>(data);
    for (size_t i = 0; i < n; ++i) {
      if (host_.printerJamAfter_ == 0) {
        ++host_.printerRefusedCount_;
        return Status::Refused("printer LPT1: stopped taking bytes");
      }
      if (host_.printerJamAfter_ > 0) --host_.printerJamAfter_;
      host_.printed_ += p[i];
    }
    return Status::Ok();
  }
  Status Finish() override { return Status::Ok(); }

 private:
  ScriptedHost& host_;
};

ScriptedHost::ScriptedHost() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vrd-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = tmpl;
  std::filesystem::create_directories(driveC());
  std::filesystem::create_directories(cwd());
  DriveMap drives;
  drives.folders['C' - 'A'] = driveC();
  drives.currentDirectory = cwd();
  files_ = std::make_unique<FaultyFileSystem>(drives);
}

ScriptedHost::~ScriptedHost() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void ScriptedHost::Type(const std::string& script) {
  for (Key k : ParseKeyScript(script)) keys_.push_back({k, nullptr});
}

Key ScriptedHost::ReadKey() {
  for (;;) {
    if (keys_.empty()) throw ScriptExhausted("the key script ran out; the screen was:\n" + screen_.Dump());
    ScriptStep step = std::move(keys_.front());
    keys_.pop_front();
    if (!step.action) return step.key;
    step.action();
  }
}

size_t ScriptedHost::keysLeft() const {
  return size_t(std::count_if(keys_.begin(), keys_.end(), [](const ScriptStep& s) { return !s.action; }));
}

Status ScriptedHost::HoldLockElsewhere(const std::string& dosPath, LockKind kind, uint64_t offset, uint64_t length) {
  std::unique_ptr<File> file;
  Status s = files_->real().Open(dosPath, OpenMode::kReadWriteExisting, &file);
  if (s.ok()) s = file->Lock(kind, offset, length);
  if (s.ok()) elsewhere_.push_back(std::move(file));
  return s;
}

void ScriptedHost::Pause(int) {
  ++pauses_;
  if (onPause_) onPause_(pauses_);
}

FileSystem& ScriptedHost::files() { return *files_; }

std::string ScriptedHost::HostPath(const std::string& dosPath) {
  std::string p;
  Status s = files_->Resolve(dosPath, &p);
  if (!s.ok()) throw std::runtime_error(s.message());
  return p;
}

void ScriptedHost::WriteFile(const std::string& dosPath, const std::string& bytes) {
  const std::string path = HostPath(dosPath);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string ScriptedHost::ReadFile(const std::string& dosPath) {
  const std::string path = HostPath(dosPath);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "";
  std::string out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

bool ScriptedHost::FileExists(const std::string& dosPath) { return files_->Exists(dosPath); }

void ScriptedHost::AddFault(FileFault fault) { files_->Add(fault); }
int ScriptedHost::faultsHit() const { return files_->hits(); }

std::unique_ptr<PrinterPort> ScriptedHost::OpenPrinter() {
  ++printerOpens_;
  return std::make_unique<CapturePrinter>(*this);
}

Status ScriptedHost::Exec(const std::string& dosProgramPath) {
  for (const auto& m : missingPrograms_)
    if (strcasecmp(m.c_str(), dosProgramPath.c_str()) == 0)
      return Status::NotFound("cannot start " + dosProgramPath + ": no such program");
  handOvers_.push_back(dosProgramPath);
  return Status::Ok();
}

}  // namespace vrd
