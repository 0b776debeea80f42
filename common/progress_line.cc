/*
 * Draws a tool's progress on one line of standard error, rewritten in place by a carriage return.
 * The methods share one state for the process; until Enable finds a terminal, Step and Waiting
 * draw nothing. End wipes the line only if one was drawn.
 */
#include "common/progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace vrd {

namespace {

constexpr int64_t kQuietMilliseconds = 1000;  // a run shorter than this shows no line
constexpr int64_t kRedrawMilliseconds = 200;

struct State {
  bool enabled = false;
  bool shown = false;
  HostPaths* machine = nullptr;
  int64_t started = 0;
  int64_t lastShown = 0;
  std::string tool;
  std::string file;
};

State& state() {
  static State s;
  return s;
}

HostPaths& machine() {
  static PosixHostPaths real;
  HostPaths* given = state().machine;
  return given ? *given : real;
}

}  // namespace

void ProgressLine::Enable(const std::string& toolName, HostPaths& given) {
  State& s = state();
  s.tool = toolName;
  s.machine = &given;
  s.enabled = given.IsTerminal(STDERR_FILENO);
  s.started = given.SteadyMilliseconds();
}

void ProgressLine::Pause(int milliseconds) { machine().Sleep(milliseconds); }

void ProgressLine::File(const std::string& name) { state().file = name; }

void ProgressLine::Step(uint64_t done, uint64_t total) {
  State& s = state();
  if (!s.enabled) return;
  const int64_t now = machine().SteadyMilliseconds();
  // Both limits must have passed: with a start at 5000 and a line drawn at 6000, a call at 6150
  // draws nothing and one at 6200 does.
  if (now - s.started < kQuietMilliseconds || now - s.lastShown < kRedrawMilliseconds) return;
  s.lastShown = now;
  s.shown = true;
  // An empty pass counts as finished, which also avoids dividing by zero.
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
  // 70 blanks cover a waiting line with a tool name of up to 10 characters: 10 + 2 + 58.
  std::fprintf(stderr, "\r%*s\r", 70, "");
  std::fflush(stderr);
  s.shown = false;
}

}  // namespace vrd
