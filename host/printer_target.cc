#include "host/printer_target.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace vrd {

namespace {

// A device that takes no byte for this long is taken to be off line.
constexpr int kDeviceStallMs = 30000;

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

PrinterTarget::PrinterTarget(std::string target)
    : kind_(!target.empty() && target[0] == '|' ? Kind::kCommand : Kind::kFile),
      where_(TargetPlace(target)),
      description_(kind_ == Kind::kCommand ? "print command `" + where_ + "`" : where_) {}

std::unique_ptr<PrinterTarget> PrinterTarget::FromEnvironment() {
  const char* v = std::getenv("VRD_LPT1");
  return std::make_unique<PrinterTarget>(v ? v : "");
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
  const int rc = close(fd_);
  fd_ = -1;
  if (rc != 0 && errno != EINTR)
    return Status::Refused("the printer LPT1: (" + description_ + ") failed at the end: " + std::strerror(errno));
  return Status::Ok();
}

Status PrinterTarget::Open() { return kind_ == Kind::kCommand ? StartCommand() : OpenFile(); }

Status PrinterTarget::OpenFile() {
  struct stat st;
  const bool exists = stat(where_.c_str(), &st) == 0;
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
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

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
  fd_ = writeEnd;
  child_ = pid;
  outputFd_ = output;
  return Status::Ok();
}

Status PrinterTarget::WriteAll(const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd_, p, n);
    if (w > 0) {
      p += w;
      n -= size_t(w);
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd pfd{fd_, POLLOUT, 0};
      const int r = poll(&pfd, 1, kDeviceStallMs);
      if (r == 0)
        return Status::Refused("the printer LPT1: (" + description_ + ") has taken no byte for " +
                               std::to_string(kDeviceStallMs / 1000) + " seconds; is it off line?");
      continue;
    }
    if (w < 0 && errno == EPIPE)
      return Status::Refused("the printer LPT1: (" + description_ + ") stopped taking bytes");
    const int error = w < 0 ? errno : EIO;
    return Status::Refused("the printer LPT1: (" + description_ + ") does not take the bytes: " +
                           std::strerror(error));
  }
  return Status::Ok();
}

Status PrinterTarget::EndCommand() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(child_, &status, 0);
  } while (r < 0 && errno == EINTR);
  child_ = -1;
  std::string problem;
  if (r > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    problem = "the " + description_ + " ended with status " + std::to_string(WEXITSTATUS(status));
  } else if (r > 0 && WIFSIGNALED(status)) {
    problem = "the " + description_ + " was ended by signal " + std::to_string(WTERMSIG(status));
  }
  if (!problem.empty()) {
    const std::string said = CommandOutputTail();
    if (!said.empty()) problem += ": " + said;
  }
  if (outputFd_ >= 0) close(outputFd_);
  outputFd_ = -1;
  return problem.empty() ? Status::Ok() : Status::Refused(problem);
}

// The last line the command wrote, cut to fit a screen row, for the message.
std::string PrinterTarget::CommandOutputTail() {
  if (outputFd_ < 0) return "";
  struct stat st;
  if (fstat(outputFd_, &st) != 0 || st.st_size <= 0) return "";
  const off_t from = std::max<off_t>(0, st.st_size - 1024);
  std::string text(size_t(st.st_size - from), '\0');
  const ssize_t got = pread(outputFd_, text.data(), text.size(), from);
  if (got <= 0) return "";
  text.resize(size_t(got));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const size_t lineStart = text.find_last_of('\n');
  if (lineStart != std::string::npos) text.erase(0, lineStart + 1);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  if (text.size() > 80) text.resize(80);
  return text;
}

}  // namespace vrd
