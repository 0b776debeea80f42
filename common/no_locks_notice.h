// On a file system without record locks (an old network mount) the suite works as it always
// did, one terminal at a time being the user's care: it says so once a run.
#pragma once

#include <string_view>

#include "common/program.h"

namespace vrd {

// When s is kNoLocks and the user has not been told this run: rows row and row + 1 in the error
// colours say that changes from two terminals at once are not protected on this data folder
// (or the folder named), one key, then both rows are blanked. Any other status is left alone.
void TellIfNoLocks(Program& p, const Status& s, int row, std::string_view folder = "this data folder");

}  // namespace vrd
