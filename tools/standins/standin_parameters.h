// The parameters a stand-in works with: SETTINGS.DAT when it can be read, else the values of
// a new file (so the menu can still start SETTINGS on a fresh installation).
#pragma once

#include "common/program.h"

namespace vrd {

// Returns true when SETTINGS.DAT was read.
bool LoadStandInParameters(Program& p);

// Clears the screen in the normal colours and writes the stand-in's title on row 1.
void ShowStandInTitle(Program& p, const char* title);

}  // namespace vrd
