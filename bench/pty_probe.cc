// Runs a program on a pseudo-terminal of 80x25, plays a list of steps against it and prints,
// step by step, how long the program took and how many bytes it sent to the terminal. The
// whole-program benchmark (run_benchmarks.sh) is built on it.
//
//   pty_probe [STEP ...] -- PROGRAM [ARG ...]
//
// Steps, in order (times in milliseconds from the start, or from the last send):
//   idle          wait until the program has sent nothing for 250 ms: "idle MS BYTES" gives the
//                 time of its last byte and the bytes since the start or the last send
//   send:TEXT     type TEXT (\r Enter, \e Esc, \\ a backslash)
//   expect:TEXT   wait until TEXT has been sent since the last send: "expect MS BYTES"
//   cpu:SECONDS   wait, then "cpu TICKS": the processor time (user + system, clock ticks) the
//                 program used meanwhile
//   end           wait for the program (and what it handed over to) to end:
//                 "end MS STATUS MAXRSS_KIB"
//   kill          end it with SIGTERM, then as "end"
//   dump          the bytes sent since the last send, escapes shown as \e, on standard error
// Anything the program sends is read at once, as a terminal would. Exits 1 when a step times
// out (30 s) or the program ends before a step that needs it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vrd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIdleMs = 250;
constexpr int kStepTimeoutMs = 30000;

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

std::string Unescaped(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    out += c == 'r' ? '\r' : c == 'e' ? '\x1b' : c == 'n' ? '\n' : c;
  }
  return out;
}

class Probe final {
 public:
  bool Start(char** argv) {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    start_ = Clock::now();
    mark_ = start_;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      execvp(argv[0], argv);
      std::perror(argv[0]);
      _exit(127);
    }
    return true;
  }

  bool Step(const std::string& step) {
    if (step == "idle") return Idle();
    if (step.rfind("send:", 0) == 0) return Send(Unescaped(step.substr(5)));
    if (step.rfind("expect:", 0) == 0) return Expect(step.substr(7));
    if (step.rfind("cpu:", 0) == 0) return Cpu(std::atof(step.c_str() + 4));
    if (step == "end") return End(false);
    if (step == "kill") return End(true);
    if (step == "dump") return Dump();
    std::fprintf(stderr, "pty_probe: unknown step %s\n", step.c_str());
    return false;
  }

 private:
  // Reads what is there within timeoutMs; false at the end of the program's output.
  bool Drain(int timeoutMs) {
    struct pollfd p {
      master_, POLLIN, 0
    };
    if (poll(&p, 1, timeoutMs) <= 0) return true;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) return true;
      eof_ = true;
      return false;
    }
    lastByte_ = Clock::now();
    bytes_ += size_t(n);
    seen_.append(buffer, size_t(n));
    return true;
  }

  bool Idle() {
    const Clock::time_point begin = Clock::now();
    for (;;) {
      const Clock::time_point before = Clock::now();
      if (!Drain(kIdleMs)) break;
      // Silence ends the wait once the program has started sending, or after a key (which
      // may change nothing on the screen).
      if (MsBetween(before, Clock::now()) >= kIdleMs && (bytes_ > 0 || sent_)) break;
      if (MsBetween(begin, Clock::now()) > kStepTimeoutMs) return TimedOut("idle");
    }
    std::printf("idle %.3f %zu\n", MsBetween(mark_, lastByte_), bytes_);
    return true;
  }

  bool Dump() const {
    for (unsigned char c : seen_) {
      if (c == 0x1b)
        std::fputs("\\e", stderr);
      else if (c < 32)
        std::fprintf(stderr, "^%c", c + 64);
      else
        std::fputc(c, stderr);
    }
    std::fputc('\n', stderr);
    return true;
  }

  bool Send(const std::string& text) {
    sent_ = true;
    mark_ = Clock::now();
    bytes_ = 0;
    seen_.clear();
    return write(master_, text.data(), text.size()) == ssize_t(text.size());
  }

  bool Expect(const std::string& text) {
    while (seen_.find(text) == std::string::npos) {
      if (!Drain(100) || MsBetween(mark_, Clock::now()) > kStepTimeoutMs) return TimedOut("expect:" + text);
    }
    std::printf("expect %.3f %zu\n", MsBetween(mark_, lastByte_), bytes_);
    return true;
  }

  bool Cpu(double seconds) {
    const long before = CpuTicks();
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
    while (Clock::now() < until) Drain(int(std::max(1.0, MsBetween(Clock::now(), until))));
    const long after = CpuTicks();
    if (before < 0 || after < 0) return TimedOut("cpu (the program is gone)");
    std::printf("cpu %ld\n", after - before);
    return true;
  }

  // utime + stime of the program, from /proc/PID/stat (fields 14 and 15, after the name).
  long CpuTicks() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) utime = std::atol(field.c_str());
      if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
  }

  bool End(bool terminate) {
    if (terminate) kill(pid_, SIGTERM);
    int status = 0;
    struct rusage usage {};
    for (;;) {
      const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
      if (done == pid_) break;
      if (eof_)
        usleep(200);
      else
        Drain(1);
      if (MsBetween(mark_, Clock::now()) > kStepTimeoutMs) return TimedOut("end");
    }
    const Clock::time_point ended = Clock::now();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("end %.3f %d %ld\n", MsBetween(mark_, ended), code, usage.ru_maxrss);
    pid_ = 0;
    return true;
  }

  bool TimedOut(const std::string& step) {
    std::fprintf(stderr, "pty_probe: step %s did not complete; the program sent:\n%s\n", step.c_str(),
                 seen_.substr(seen_.size() > 2000 ? seen_.size() - 2000 : 0).c_str());
    return false;
  }

 public:
  ~Probe() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  int master_ = -1;
  pid_t pid_ = 0;
  bool eof_ = false;
  bool sent_ = false;
  Clock::time_point start_, mark_, lastByte_;
  size_t bytes_ = 0;
  std::string seen_;
};

}  // namespace
}  // namespace vrd

int main(int argc, char** argv) {
  std::vector<std::string> steps;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) steps.push_back(argv[i]);
  if (i + 1 >= argc) {
    std::fprintf(stderr, "usage: pty_probe [STEP ...] -- PROGRAM [ARG ...]\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  vrd::Probe probe;
  if (!probe.Start(argv + i + 1)) return 2;
  for (const std::string& s : steps)
    if (!probe.Step(s)) return 1;
  return 0;
}
