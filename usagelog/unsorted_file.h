// PRESCIDX.UNS at the start of a scan: opened and empty. A file left by an earlier run is
// deleted and opened again, a few times at most (another program may be writing it).
#pragma once

#include <memory>
#include <string>

#include "host/files.h"
#include "host/status.h"

namespace vrd {

// On failure *what says, in the user's words, which step failed.
Status OpenEmptyUnsorted(FileSystem& fs, std::unique_ptr<File>* out, std::string* what);

}  // namespace vrd
