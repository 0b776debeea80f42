#include "common/progress_line.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace vrd {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
  bool enabled = false;
  bool shown = false;
  Clock::time_point started;
  Clock::time_point lastShown;
  std::string tool;
  std::string file;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void ProgressLine::Enable(const std::string& toolName) {
  State& s = state();
  s.tool = toolName;
  s.enabled = isatty(STDERR_FILENO) == 1;
  s.started = Clock::now();
}

void ProgressLine::File(const std::string& name) { state().file = name; }

void ProgressLine::Step(uint64_t done, uint64_t total) {
  State& s = state();
  if (!s.enabled) return;
  const Clock::time_point now = Clock::now();
  if (now - s.started < std::chrono::seconds(1) || now - s.lastShown < std::chrono::milliseconds(200)) return;
  s.lastShown = now;
  s.shown = true;
  const int percent = total == 0 ? 100 : int(done * 100 / total);
  std::fprintf(stderr, "\r%s: %s %3d%%   ", s.tool.c_str(), s.file.c_str(), percent);
  std::fflush(stderr);
}

void ProgressLine::Waiting(const std::string& words) {
  State& s = state();
  if (!s.enabled) return;
  s.shown = true;
  std::fprintf(stderr, "\r%s: %-58.58s", s.tool.c_str(), words.c_str());
  std::fflush(stderr);
}

void ProgressLine::End() {
  State& s = state();
  if (!s.shown) return;
  std::fprintf(stderr, "\r%*s\r", 70, "");
  std::fflush(stderr);
  s.shown = false;
}

}  // namespace vrd
