// Whether the programs can run on this terminal: standard input and output both a terminal,
// and a terminal description that can address the cursor (not a dumb or hard-copy terminal).
// Asked of the description alone, before curses writes anything, so that a refusal leaves the
// output clean.
#pragma once

#include <string>

namespace vrd {

// False with a one-line message for the user when the terminal cannot be used.
bool TerminalCanBeUsed(std::string* why);

}  // namespace vrd
