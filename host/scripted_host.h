// The host for tests: keys from a script, the screen grid for reading, files in a temporary
// folder (drive C: is <tmp>/C, the current directory <tmp>/cwd), the printer captured as
// bytes, hand-overs recorded instead of carried out, and a fixed date. Files and the printer
// can be told to fail, once or from some call on, the way a full disk or a jammed printer does.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/fault_shim.h"
#include "host/host.h"
#include "host/posix_files.h"
#include "host/scripted_host_paths.h"
#include "host/scripted_threads.h"

namespace vrd {

// Thrown when a program asks for a key after the script has run out; what() holds the screen.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedHost final : public Host {
 public:
  ScriptedHost();
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // Keys: a script in the notation of ParseKeyScript, appended to what is left.
  void Type(const std::string& script);
  void Press(Key key) { keys_.push_back({key, nullptr}); }
  // Runs action when the program asks for the next key after those typed so far: what another
  // terminal does while this one waits at that point of its dialogue.
  void Then(std::function<void()> action) { keys_.push_back({Key{}, std::move(action)}); }
  // Keys of the script still to come, and keys typed ahead while the printer kept the program
  // waiting.
  size_t keysLeft() const;
  int keysDiscarded() const { return keysDiscarded_; }

  // Folders and files.
  const std::string& root() const { return root_; }
  std::string driveC() const { return root_ + "/C"; }
  std::string cwd() const { return root_ + "/cwd"; }
  // The host path of a DOS path (resolved as the programs do).
  std::string HostPath(const std::string& dosPath);
  void WriteFile(const std::string& dosPath, const std::string& bytes);
  std::string ReadFile(const std::string& dosPath);  // "" when absent
  bool FileExists(const std::string& dosPath);
  // Another hand on the files while a program runs, past the faults: a copy renamed over the
  // file (`cp F x && mv x F`: the same bytes in a new file), the file removed, or the folder
  // holding it removed with all it holds (`rm -rf`). A file the program has open stays open,
  // unlinked, so File::Replaced says true for it.
  void ReplaceFileElsewhere(const std::string& dosPath);
  void RemoveFileElsewhere(const std::string& dosPath);
  void RemoveFolderElsewhere(const std::string& dosPath);
  // A fault of the files or of the printer (PrinterFault), and how many calls the faults failed.
  void AddFault(const FileFault& fault) { faults_.Add(fault); }
  int faultsHit() const { return faults_.hits(); }
  // Every file and path call the faults were asked about: the steps of a run, for a sweep.
  int fileCalls() const { return faults_.calls(); }

  // Another terminal: takes a record lock on the file through an open file of its own, as
  // another program would, and holds it until ReleaseLocksElsewhere. Fails as File::Lock does.
  Status HoldLockElsewhere(const std::string& dosPath, LockKind kind, uint64_t offset, uint64_t length);
  void ReleaseLocksElsewhere() { elsewhere_.clear(); }

  // Pauses asked for by the program (none is waited out); action, when set, runs at each with
  // the pause's number from 1, so that a test can let another terminal's lock go meanwhile.
  int pauses() const { return pauses_; }
  void OnPause(std::function<void(int)> action) { onPause_ = std::move(action); }

  // Printer.
  const std::string& printed() const { return printed_; }
  int printerOpens() const { return printerOpens_; }
  // The next Send keeps the program waiting as a slow printer would: the wait watcher hears of
  // every half second up to `seconds`, the keys of `typedMeanwhile` arrive as typed during the
  // wait (read before the script's, unless thrown away), and then the printer takes the bytes,
  // or with timesOut the Send fails on the time limit of `seconds`.
  void StallPrinter(int seconds, bool timesOut, const std::string& typedMeanwhile = "");
  // What the wait watcher was told, one entry a call: the whole seconds waited, or -1: over.
  const std::vector<int>& printerWaitsTold() const { return printerWaitsTold_; }
  // Row 24 as the watcher left it at the last half second of the last stall.
  const std::string& rowDuringStall() const { return rowDuringStall_; }

  // Hand-overs.
  const std::vector<std::string>& handOvers() const { return handOvers_; }
  // A hand-over to dosPath fails, with the host's reason given or the usual one.
  void MakeProgramMissing(const std::string& dosPath, const std::string& reason = "") {
    missingPrograms_.push_back({dosPath, reason});
  }

  // One clock for Today, Now and the host paths' Now: the paths keep it (22 December 2026,
  // 10:15:00 at UTC+01:00 until set).
  void SetToday(CalendarDate d) {
    LocalTime t = paths_.Now();
    t.date = d;
    paths_.SetNow(t);
  }
  // The time of day: the date is Today's, the clock and offset these.
  void SetClock(int hour, int minute, int second, int utcOffsetMinutes) {
    paths_.SetNow(LocalTime{Today(), hour, minute, second, utcOffsetMinutes});
  }
  void SetSession(SessionFacts facts) { session_ = std::move(facts); }
  // The environment the program sees: none set but those set here.
  void SetEnvironment(const std::string& name, const std::string& value) { environment_[name] = value; }
  // The lines handed to the system log.
  const std::vector<std::string>& systemLog() const { return systemLog_; }
  // Helper threads: the processors the program is told it may use, and those it started.
  ScriptedThreads& scriptedThreads() { return threads_; }
  int presents() const { return presents_; }
  int presentsNow() const { return presentsNow_; }

  // Host.
  Screen& screen() override { return screen_; }
  Key ReadKey() override;
  void PresentSoon() override { ++presents_; }
  void PresentNow() override { ++presentsNow_; }
  void DiscardTypedKeys() override;
  FileSystem& files() override { return files_; }
  HostPaths& paths() override { return paths_; }
  std::unique_ptr<PrinterPort> OpenPrinter() override;
  Status Exec(const std::string& dosProgramPath) override;
  CalendarDate Today() override { return paths_.Now().date; }
  LocalTime Now() override { return paths_.Now(); }
  SessionFacts Session() override { return session_; }
  std::string Environment(const std::string& name) override;
  void SystemLog(const std::string& line) override { systemLog_.push_back(line); }
  void Pause(int milliseconds) override;
  Threads& threads() override { return threads_; }

 private:
  class CapturePrinter;

  struct ScriptStep {
    Key key;
    std::function<void()> action;  // set: run it instead of giving a key
  };

  Screen screen_;
  std::deque<ScriptStep> keys_;
  std::deque<Key> typedAhead_;
  int keysDiscarded_ = 0;
  std::vector<std::unique_ptr<File>> elsewhere_;
  int pauses_ = 0;
  std::function<void(int)> onPause_;
  const std::string root_;
  PosixFileSystem realFiles_;  // the files as they are, past the faults: another terminal's view
  FaultList faults_;
  FaultyFileSystem files_;
  PosixHostPaths realPaths_;
  FaultyHostPaths faultyPaths_;
  ScriptedHostPaths paths_;  // keeps the host's clock
  std::string printed_;
  int printerOpens_ = 0;
  struct Stall {
    int seconds = 0;
    bool timesOut = false;
    std::string typedMeanwhile;
  };
  std::deque<Stall> printerStalls_;
  std::vector<int> printerWaitsTold_;
  std::string rowDuringStall_;
  std::vector<std::string> handOvers_;
  struct MissingProgram {
    std::string dosPath, reason;
  };
  std::vector<MissingProgram> missingPrograms_;
  SessionFacts session_{"anna", "/dev/pts/3", "pharmacy1", 4242};
  std::map<std::string, std::string> environment_;
  std::vector<std::string> systemLog_;
  int presents_ = 0;
  int presentsNow_ = 0;
  ScriptedThreads threads_;
};

}  // namespace vrd
