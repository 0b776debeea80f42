#include "host/terminal_check.h"

#include <unistd.h>

#include <cstdlib>

// Apart from the host: the terminal description's header names its capabilities as macros.
#include <curses.h>
#include <term.h>

namespace vrd {

bool TerminalCanBeUsed(std::string* why) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *why = "This program needs a terminal: its standard input and output must both be one.";
    return false;
  }
  const char* term = std::getenv("TERM");
  const std::string named = std::string("TERM=") + (term && *term ? term : "unset");
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) {
    // 1: a hard-copy terminal; 0: no description, or a generic one; -1: no database at all.
    *why = "This program cannot use this terminal (" + named +
           "): " + (found == 1 ? "it cannot move its cursor." : "it has no usable terminal description.");
    return false;
  }
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!addressable) {
    *why = "This program cannot use this terminal (" + named + "): it cannot move its cursor.";
    return false;
  }
  return true;
}

}  // namespace vrd
