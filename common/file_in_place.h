// A data file or SETTINGS.DAT replaced (a new file renamed over it) or removed, folder and all,
// while a program holds it open. What the program still holds is then the old file, which no
// program will read again: a record written to it would be lost without a word, and a record
// lock on it keeps no other terminal out of the file now at the path. So before a record is
// claimed or written the file is checked, and a file no longer in place is never written.
#pragma once

#include <string>
#include <string_view>

#include "host/files.h"

namespace vrd {

// Ok while the open file is still the file at its path (same device and inode, still linked);
// otherwise kReplaced. A file that cannot tell counts as in place.
Status CheckFileInPlace(File& file);

// The suite's words for it: "DRUGS.DAT was replaced or removed while STOCKER ran".
std::string ReplacedWhileRunning(std::string_view fileName, std::string_view programName);

}  // namespace vrd
