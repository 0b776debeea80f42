#include "host/printer_target.h"

#include "host/host_paths.h"
#include "host/posix_files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace vrd {

namespace {

constexpr int kLongestTimeoutSeconds = 86400;
// How often a wait looks again: often enough for the watcher's half seconds, and for a command
// that ends or takes the rest of the pipe.
constexpr int kLookAgainMs = 20;

int TimeoutFromEnvironment() {
  const char* v = std::getenv("VRD_LPT1_TIMEOUT");
  if (!v || !*v || std::strlen(v) > 5 || std::strspn(v, "0123456789") != std::strlen(v))
    return kDefaultPrinterTimeoutSeconds;
  const int seconds = std::atoi(v);
  return seconds >= 1 && seconds <= kLongestTimeoutSeconds ? seconds : kDefaultPrinterTimeoutSeconds;
}

void Pause(int ms) { poll(nullptr, 0, ms); }

// Bytes written into the pipe that its reader has not taken yet.
int PipeHolds(int fd) {
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

std::string CurrentDirectoryFile(const std::string& name) {
  char buf[4096];
  if (getcwd(buf, sizeof buf)) return std::string(buf) + "/" + name;
  return name;
}

std::string TargetPlace(const std::string& target) {
  if (target.empty()) return CurrentDirectoryFile("LPT1.PRN");
  if (target[0] != '|') return target;
  const size_t start = target.find_first_not_of(' ', 1);
  return start == std::string::npos ? "" : target.substr(start);
}

// Moves fd above the standard descriptors, so that putting it on 0, 1 or 2 of the command
// never lands on itself (which would keep its close-on-exec flag).
int AboveStandard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

void IgnoreBrokenPipes() {
  struct sigaction old;
  if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);
}

}  // namespace

// One wait for the printer, from the last byte it took: the watcher hears of it from the first
// half second on, and hears when it is over; past the time limit it has failed.
class PrinterTarget::StallWatch final {
 public:
  StallWatch(const PrinterWaitWatcher& watcher, int limitSeconds)
      : watcher_(watcher), limitMs_(int64_t(limitSeconds) * 1000), start_(Clock::now()) {}
  ~StallWatch() { Over(); }
  StallWatch(const StallWatch&) = delete;
  StallWatch& operator=(const StallWatch&) = delete;

  // The printer took bytes: a new wait starts from now.
  void Progress() {
    Over();
    start_ = Clock::now();
  }
  // Tells the watcher how long the wait has been; false once it has reached the limit.
  bool WithinLimit() {
    const int64_t waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    if (waited >= limitMs_) return false;
    if (waited >= kPrinterWaitNoticeMs && watcher_) {
      watcher_(PrinterWait{false, int(waited), int(limitMs_ / 1000)});
      told_ = true;
    }
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  void Over() {
    if (told_ && watcher_) watcher_(PrinterWait{true, 0, int(limitMs_ / 1000)});
    told_ = false;
  }
  const PrinterWaitWatcher& watcher_;
  const int64_t limitMs_;
  Clock::time_point start_;
  bool told_ = false;
};

PrinterTarget::PrinterTarget(std::string target, int timeoutSeconds)
    : kind_(!target.empty() && target[0] == '|' ? Kind::kCommand : Kind::kFile),
      where_(TargetPlace(target)),
      description_(kind_ == Kind::kCommand ? "print command `" + where_ + "`" : where_),
      timeoutSeconds_(std::clamp(timeoutSeconds, 1, kLongestTimeoutSeconds)) {}

std::unique_ptr<PrinterTarget> PrinterTarget::FromEnvironment() {
  const char* v = std::getenv("VRD_LPT1");
  return std::make_unique<PrinterTarget>(v ? v : "", TimeoutFromEnvironment());
}

Status PrinterTarget::NothingTaken() const {
  return Status::Refused("the printer LPT1: (" + description_ + ") has taken nothing for " +
                         std::to_string(timeoutSeconds_) + " second" + (timeoutSeconds_ == 1 ? "" : "s"));
}

// A target closed without Finish (a run given up) has nobody left to tell of a failing spooler.
PrinterTarget::~PrinterTarget() { Finish().Ignore(); }

Status PrinterTarget::Send(const void* data, size_t n) {
  if (fd_ < 0) {
    Status s = Open();
    if (!s.ok()) return s;
  }
  Status s = WriteAll(static_cast<const char*>(data), n);
  if (s.ok()) return s;
  // Let go of the target, so that the next Send opens it afresh.
  if (kind_ == Kind::kCommand) {
    if (timedOut_) {
      StopCommand();
      return s;
    }
    Status ended = EndCommand();
    if (!ended.ok()) return Status::Refused(s.message() + "; " + ended.message());
    return s;
  }
  close(fd_);
  fd_ = -1;
  return s;
}

Status PrinterTarget::Finish() {
  if (kind_ == Kind::kCommand) return child_ > 0 ? EndCommand() : Status::Ok();
  if (fd_ < 0) return Status::Ok();
  // A print into a plain file is on disk before it is called printed, and so is the file's
  // name where this print made it.
  Status onDisk = Status::Ok();
  if (!isDevice_) {
    if (Retried([this] { return fsync(fd_); }) != 0 && errno != EINVAL)
      onDisk = Status::Refused("the printer LPT1: (" + description_ + ") could not put the print on disk: " +
                               std::strerror(errno));
    if (onDisk.ok() && created_) onDisk = PosixHostPaths().SyncFolder(FolderOf(where_));
    created_ = false;
  }
  const int rc = close(fd_);
  fd_ = -1;
  if (!onDisk.ok()) return Status::Refused(onDisk.message());
  if (rc != 0 && errno != EINTR)
    return Status::Refused("the printer LPT1: (" + description_ + ") failed at the end: " + std::strerror(errno));
  return Status::Ok();
}

Status PrinterTarget::Open() { return kind_ == Kind::kCommand ? StartCommand() : OpenFile(); }

Status PrinterTarget::OpenFile() {
  struct stat st;
  const bool exists = stat(where_.c_str(), &st) == 0;
  created_ = !exists;
  // A device or a named pipe is written as it is; only a plain file is appended to or made.
  isDevice_ = exists && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (isDevice_) {
    flags |= O_NONBLOCK;  // writes wait in poll, so that a stalled printer can be told
  } else if (where_.rfind("/dev/", 0) != 0) {
    flags |= O_APPEND | O_CREAT;
  }
  int fd;
  do {
    fd = open(where_.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return Status::Refused("the printer LPT1: (" + description_ + ") cannot be opened: " + std::strerror(errno));
  fd_ = fd;
  return Status::Ok();
}

Status PrinterTarget::StartCommand() {
  if (where_.empty()) return Status::Refused("the printer LPT1: is `|` with no print command after it");
  IgnoreBrokenPipes();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0)
    return Status::Refused("cannot start the " + description_ + ": " + std::strerror(errno));
  const int readEnd = AboveStandard(pipeFds[0]);
  const int writeEnd = AboveStandard(pipeFds[1]);
  // What the command says (a spooler's job number, or why it failed) is kept off the screen
  // and shown only when the command fails.
  int output = memfd_create("vrd-print-output", MFD_CLOEXEC);
  if (output < 0) output = open("/dev/null", O_WRONLY | O_CLOEXEC);
  output = AboveStandard(output);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd, 0);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, output, 2);
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  // A process group of its own, so that a command that outlives the time limit can be stopped
  // with everything it started.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::string sh = "sh", dashC = "-c", command = where_;
  char* argv[] = {sh.data(), dashC.data(), command.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(readEnd);
  if (rc != 0) {
    close(writeEnd);
    if (output >= 0) close(output);
    return Status::Refused("cannot start the " + description_ + ": " + std::strerror(rc));
  }
  // Written without blocking, so that a command that stops reading is waited for with the
  // time limit rather than for ever.
  fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
  fd_ = writeEnd;
  child_ = pid;
  outputFd_ = output;
  return Status::Ok();
}

Status PrinterTarget::WriteAll(const char* p, size_t n) {
  timedOut_ = false;
  StallWatch stall(watcher_, timeoutSeconds_);
  while (n > 0) {
    const ssize_t w = write(fd_, p, n);
    if (w > 0) {
      p += w;
      n -= size_t(w);
      stall.Progress();
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!stall.WithinLimit()) {
        timedOut_ = true;
        return NothingTaken();
      }
      pollfd pfd{fd_, POLLOUT, 0};
      poll(&pfd, 1, 250);
      continue;
    }
    if (w < 0 && errno == EPIPE)
      return Status::Refused("the printer LPT1: (" + description_ + ") stopped taking bytes");
    const int error = w < 0 ? errno : EIO;
    return Status::Refused("the printer LPT1: (" + description_ + ") does not take the bytes: " + std::strerror(error));
  }
  return Status::Ok();
}

bool PrinterTarget::Reaped(int* status) {
  pid_t r;
  do {
    r = waitpid(child_, status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  if (r < 0) *status = 0;  // already gone: nothing more to learn
  return true;
}

void PrinterTarget::StopCommand() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  int status = 0;
  if (child_ > 0) {
    kill(-child_, SIGTERM);
    bool gone = false;
    for (int waited = 0; !(gone = Reaped(&status)) && waited < 1000; waited += kLookAgainMs) Pause(kLookAgainMs);
    if (!gone) {
      kill(-child_, SIGKILL);
      for (int waited = 0; !Reaped(&status) && waited < 1000; waited += kLookAgainMs) Pause(kLookAgainMs);
    }
  }
  child_ = -1;
  if (outputFd_ >= 0) close(outputFd_);
  outputFd_ = -1;
}

Status PrinterTarget::EndCommand() {
  int status = 0;
  bool ended = false;
  int notTaken = 0;
  if (fd_ >= 0) {
    // The command is given the time limit, from its last byte taken, for what is in the pipe.
    StallWatch stall(watcher_, timeoutSeconds_);
    for (int held = PipeHolds(fd_); held > 0;) {
      if ((ended = Reaped(&status))) {
        notTaken = PipeHolds(fd_);
        break;
      }
      if (!stall.WithinLimit()) {
        StopCommand();
        return NothingTaken();
      }
      Pause(kLookAgainMs);
      const int now = PipeHolds(fd_);
      if (now < held) stall.Progress();
      held = now;
    }
    close(fd_);
    fd_ = -1;
  }
  if (!ended) {
    StallWatch stall(watcher_, timeoutSeconds_);
    while (!Reaped(&status)) {
      if (!stall.WithinLimit()) {
        StopCommand();
        return Status::Refused("the " + description_ + " took the bytes but has not ended in " +
                               std::to_string(timeoutSeconds_) + " second" + (timeoutSeconds_ == 1 ? "" : "s"));
      }
      Pause(kLookAgainMs);
    }
  }
  child_ = -1;
  std::string problem;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    problem = "the " + description_ + " ended with status " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    problem = "the " + description_ + " was ended by signal " + std::to_string(WTERMSIG(status));
  } else if (notTaken > 0) {
    problem = "the " + description_ + " ended without taking the last " + std::to_string(notTaken) + " bytes";
  }
  if (!problem.empty()) {
    const std::string said = CommandOutputTail();
    if (!said.empty()) problem += ": " + said;
  }
  if (outputFd_ >= 0) close(outputFd_);
  outputFd_ = -1;
  return problem.empty() ? Status::Ok() : Status::Refused(problem);
}

// What the command said last, for the message: its last lines, up to kLongestReason bytes of
// its output, on one line (the message is wrapped over the rows free for it where it is
// shown). A line cut by the bound is left out, unless it is the only one.
std::string PrinterTarget::CommandOutputTail() {
  constexpr off_t kLongestReason = 1024;
  if (outputFd_ < 0) return "";
  struct stat st;
  if (fstat(outputFd_, &st) != 0 || st.st_size <= 0) return "";
  const off_t from = std::max<off_t>(0, st.st_size - kLongestReason);
  std::string text(size_t(st.st_size - from), '\0');
  const ssize_t got = pread(outputFd_, text.data(), text.size(), from);
  if (got <= 0) return "";
  text.resize(size_t(got));
  if (from > 0) {
    const size_t firstEnd = text.find_first_of("\r\n");
    const bool anotherLine = firstEnd != std::string::npos &&
                             text.find_first_not_of("\r\n ", firstEnd) != std::string::npos;
    if (anotherLine) {
      text.erase(0, firstEnd + 1);
    } else {  // one long line: begin at a whole character
      size_t start = 0;
      while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
      text.erase(0, start);
    }
  }
  // Line ends and other control characters become single blanks between the words.
  std::string said;
  for (char c : text) {
    const bool blank = static_cast<unsigned char>(c) < 32 || c == ' ' || c == '\x7f';
    if (!blank) {
      said += c;
    } else if (!said.empty() && said.back() != ' ') {
      said += ' ';
    }
  }
  while (!said.empty() && said.back() == ' ') said.pop_back();
  return said;
}

}  // namespace vrd
