#include "host/terminal_check.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

// Apart from the host: curses' headers define macros that clash with the suite's names, and
// the description's header names its capabilities as macros.
#include <curses.h>
#include <term.h>

namespace vrd {
namespace {

std::string Refusal(const std::string& reason) {
  const char* term = std::getenv("TERM");
  return std::string("This program cannot use this terminal (TERM=") + (term && *term ? term : "unset") + ")" +
         reason;
}

// Why curses could not start: asked of the description alone, only once it has failed.
std::string WhyNoScreen() {
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) == OK) {
    del_curterm(cur_term);
    return Refusal(".");
  }
  // 1: a hard-copy terminal; 0: no description, or a generic one; -1: no database at all.
  return Refusal(found == 1 ? ": it cannot move its cursor." : ": it has no usable terminal description.");
}

bool CanAddressCursor() {
  const char* cup = tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
}

// Drops a screen curses has just made, and what it has waiting to send: curses flushes its
// buffer as it lets go, so standard output is the null device meanwhile. The terminal's
// modes, which curses has changed, are put back as they were.
void DropUnsent(SCREEN* screen, const termios* modes) {
  const int terminal = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (terminal >= 0 && null >= 0) dup2(null, STDOUT_FILENO);
  delscreen(screen);
  if (terminal >= 0 && null >= 0) dup2(terminal, STDOUT_FILENO);
  if (null >= 0) close(null);
  if (terminal >= 0) close(terminal);
  if (modes) tcsetattr(STDOUT_FILENO, TCSADRAIN, modes);
}

}  // namespace

bool StandardStreamsAreTerminal(std::string* why) {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return true;
  *why = "This program needs a terminal: its standard input and output must both be one.";
  return false;
}

SCREEN* NewScreenOnTerminal(std::string* why) {
  termios modes{};
  const bool haveModes = tcgetattr(STDOUT_FILENO, &modes) == 0;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) {
    *why = WhyNoScreen();
    return nullptr;
  }
  if (!CanAddressCursor()) {
    DropUnsent(screen, haveModes ? &modes : nullptr);
    *why = Refusal(": it cannot move its cursor.");
    return nullptr;
  }
  return screen;
}

}  // namespace vrd
