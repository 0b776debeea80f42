// The files an interrupted replacement leaves in a data folder: the new files of a replacement
// of the set (NAME.new) that never committed or is not yet all in place, the new file of a
// replacement of one file never finished (NAME.part), and REPLACE.LST itself while a committed
// replacement is not finished. vrd-check reports them and vrd-export lists them, from here.
#pragma once

#include <string>
#include <vector>

#include "host/files.h"

namespace vrd {

struct ReplacementLeftover {
  std::string name;    // as it is listed: "DRUGS.DAT.new", "REPLACE.LST"
  std::string kind;    // "replacement-unfinished", "replacement-pending" or "replacement-leftover"
  std::string what;    // what the file is
  std::string effect;  // what becomes of it
};

// Those present, REPLACE.LST first. A data file's path is dataPrefix + its name; settingsPath
// is empty when the set has no SETTINGS.DAT.
std::vector<ReplacementLeftover> FindReplacementLeftovers(FileSystem& fs, const std::string& dataPrefix,
                                                          const std::string& settingsPath);

}  // namespace vrd
