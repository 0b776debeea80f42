// Whether the programs can run on this terminal: standard input and output both a terminal,
// and a terminal description that can address the cursor (not a dumb or hard-copy terminal).
// The description is the one curses loads for its screen, read once; a screen that is refused
// is dropped with nothing written to the terminal, so that a refusal leaves the output clean.
#pragma once

#include <string>

struct screen;  // curses' SCREEN, whose header is kept out of the suite's

namespace vrd {

// False with a one-line message for the user when standard input or output is no terminal.
bool StandardStreamsAreTerminal(std::string* why);

// The screen curses makes on standard output, or nullptr with a one-line message for the
// user when the terminal cannot be used. Nothing is written to the terminal either way: what
// curses sends as it starts waits in its buffer for the first refresh.
struct screen* NewScreenOnTerminal(std::string* why);

}  // namespace vrd
