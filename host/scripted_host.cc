/*
 * Plays the outside world to a program under test: keys come from queues, files live in a
 * temporary folder, and printing and hand-overs are only recorded. The program's file and path
 * calls pass through layers that consult one shared fault list, while the methods a test uses to
 * set up or disturb files go straight to the real ones. Queued printer stalls are consumed by
 * sends, and the keys they bring reach the program through ReadKey ahead of the script. The
 * temporary folder goes when the host is destroyed.
 */
#include "host/scripted_host.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace vrd {

// The printer: bytes into a string, slow when a stall is played. Its refusals are the shim's.
class ScriptedHost::CapturePrinter final : public PrinterPort {
 public:
  explicit CapturePrinter(ScriptedHost& host) : host_(host) {}
  void WatchWaits(PrinterWaitWatcher watcher) override { watcher_ = std::move(watcher); }
  Status Send(const void* data, size_t n) override {
    if (!host_.printerStalls_.empty()) {
      // Copied because the pop destroys the queued entry. It is popped before the wait, so one
      // stall serves one Send even when it times out, and a timed-out Send adds nothing to the
      // printed bytes.
      const Stall stall = host_.printerStalls_.front();
      host_.printerStalls_.pop_front();
      if (!Wait(stall))
        return Status::Refused("printer LPT1: has taken nothing for " + std::to_string(stall.seconds) + " seconds");
    }
    host_.printed_.append(static_cast<const char*>(data), n);
    return Status::Ok();
  }
  Status Finish() override { return Status::Ok(); }

 private:
  // Plays the wait to the watcher as the real printer's time would pass; false on a time-out.
  bool Wait(const Stall& stall) {
    // The limit itself is not announced: with a notice each half second, a 2 second stall tells
    // 500, 1000 and 1500 ms, recorded as 0, 1 and 1, then -1 for the end.
    for (int ms = kPrinterWaitNoticeMs; ms < stall.seconds * 1000; ms += kPrinterWaitNoticeMs) {
      if (watcher_) watcher_(PrinterWait{false, ms, stall.seconds});
      host_.printerWaitsTold_.push_back(ms / 1000);
      host_.rowDuringStall_ = host_.screen_.RowText(24);
    }
    // These join the typed-ahead queue, not the script, so that DiscardTypedKeys can drop them and
    // leave the script whole.
    for (Key k : ParseKeyScript(stall.typedMeanwhile)) host_.typedAhead_.push_back(k);
    // The end of the wait is told on a time-out too.
    if (watcher_) watcher_(PrinterWait{true, 0, stall.seconds});
    host_.printerWaitsTold_.push_back(-1);
    return !stall.timesOut;
  }

  ScriptedHost& host_;
  PrinterWaitWatcher watcher_;
};

void ScriptedHost::StallPrinter(int seconds, bool timesOut, const std::string& typedMeanwhile) {
  printerStalls_.push_back(Stall{seconds, timesOut, typedMeanwhile});
}

void ScriptedHost::DiscardTypedKeys() {
  keysDiscarded_ += int(typedAhead_.size());
  typedAhead_.clear();
}

namespace {

std::string MakeTemporaryRoot() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vrd-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so tmpl then holds the real path.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  return tmpl;
}

// Drive C: and the current directory, made under root.
DriveMap DrivesUnder(const std::string& root) {
  DriveMap drives;
  // Folders are indexed by drive letter counted from A, so C is entry 2.
  drives.folders['C' - 'A'] = root + "/C";
  drives.currentDirectory = root + "/cwd";
  std::filesystem::create_directories(drives.folders['C' - 'A']);
  std::filesystem::create_directories(drives.currentDirectory);
  return drives;
}

}  // namespace

ScriptedHost::ScriptedHost()
    : root_(MakeTemporaryRoot()), realFiles_(DrivesUnder(root_)), files_(realFiles_, faults_), faultyPaths_(realPaths_, faults_), paths_(faultyPaths_) {}

ScriptedHost::~ScriptedHost() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(root_, ec);
}

void ScriptedHost::Type(const std::string& script) {
  for (Key k : ParseKeyScript(script)) keys_.push_back({k, nullptr});
}

Key ScriptedHost::ReadKey() {
  if (!typedAhead_.empty()) {
    const Key k = typedAhead_.front();
    typedAhead_.pop_front();
    return k;
  }
  for (;;) {
    if (keys_.empty()) throw ScriptExhausted("the key script ran out; the screen was:\n" + screen_.Dump());
    // The step leaves the queue before its action runs, so an action may itself call Type or Then;
    // what it adds goes behind the steps still queued. If the last step is an action that adds no
    // key, the loop comes round and throws.
    ScriptStep step = std::move(keys_.front());
    keys_.pop_front();
    if (!step.action) return step.key;
    step.action();
  }
}

size_t ScriptedHost::keysLeft() const {
  return typedAhead_.size() +
         size_t(std::count_if(keys_.begin(), keys_.end(), [](const ScriptStep& s) { return !s.action; }));
}

Status ScriptedHost::HoldLockElsewhere(const std::string& dosPath, LockKind kind, uint64_t offset, uint64_t length) {
  std::unique_ptr<File> file;
  Status s = realFiles_.Open(dosPath, OpenMode::kReadWriteExisting, &file);
  if (s.ok()) s = file->Lock(kind, offset, length);
  // Keeping the file open keeps the lock; on a failure the file is closed on return.
  if (s.ok()) elsewhere_.push_back(std::move(file));
  return s;
}

void ScriptedHost::Pause(int) {
  ++pauses_;
  if (onPause_) onPause_(pauses_);
}

std::string ScriptedHost::HostPath(const std::string& dosPath) {
  std::string p;
  Status s = realFiles_.Resolve(dosPath, &p);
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

bool ScriptedHost::FileExists(const std::string& dosPath) { return realFiles_.Exists(dosPath); }

void ScriptedHost::ReplaceFileElsewhere(const std::string& dosPath) {
  const std::filesystem::path path = HostPath(dosPath);
  const std::filesystem::path copy = path.string() + ".copy";
  std::filesystem::copy_file(path, copy);
  // The rename puts a new file under the old name, while a descriptor already open still refers to
  // the old one.
  std::filesystem::rename(copy, path);
}

void ScriptedHost::RemoveFileElsewhere(const std::string& dosPath) { std::filesystem::remove(HostPath(dosPath)); }

void ScriptedHost::RemoveFolderElsewhere(const std::string& dosPath) {
  std::filesystem::remove_all(std::filesystem::path(HostPath(dosPath)).parent_path());
}

std::unique_ptr<PrinterPort> ScriptedHost::OpenPrinter() {
  ++printerOpens_;
  return std::make_unique<FaultyPrinterPort>(std::make_unique<CapturePrinter>(*this), faults_);
}

Status ScriptedHost::Exec(const std::string& dosProgramPath) {
  // Names match without regard to case, the first match gives the reason, and a failed hand-over
  // is not recorded.
  for (const auto& m : missingPrograms_)
    if (strcasecmp(m.dosPath.c_str(), dosProgramPath.c_str()) == 0)
      return Status::NotFound(m.reason.empty() ? "cannot start " + dosProgramPath + ": no such program" : m.reason);
  handOvers_.push_back(dosProgramPath);
  return Status::Ok();
}

std::string ScriptedHost::Environment(const std::string& name) {
  const auto it = environment_.find(name);
  return it == environment_.end() ? "" : it->second;
}

}  // namespace vrd
