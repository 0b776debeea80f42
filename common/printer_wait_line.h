// The line that says the program is printing and waiting for the printer: on row 24, from the
// first half second the printer takes nothing, with the seconds waited and the time limit, and
// gone (the row as it was) once the printer takes bytes again or the wait fails. The cursor and
// the current colours are left as the dialogue had them.
#pragma once

#include <string>

#include "common/program.h"
#include "common/screen_places.h"
#include "host/printer.h"

namespace vrd {

// "Printing - waiting for the printer: 3 of 60 seconds"
std::string PrinterWaitText(const PrinterWait& wait);

// A watcher for the printer port that keeps the line on p's screen.
PrinterWaitWatcher PrinterWaitLine(Program& p);

}  // namespace vrd
