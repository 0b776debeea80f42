// A repaired or restored set put in place of the data set in use: all or nothing, through the
// suite's whole-set replacement (common/set_replacement.h), refused while any program of the
// suite has the set open, the old set kept first in a sibling folder with the date and time in
// its name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/set_replacement.h"
#include "datacheck/data_set.h"
#include "host/host_paths.h"

namespace vrd::check {

struct InstallResult {
  std::string keptIn;                       // the folder that holds the old set, once made
  std::vector<std::string> installed;       // the names put in place
  SetState state = SetState::kOldSetWhole;  // where a failure left the set
};

// The folder the old set of `folder` is kept in: "<folder>.old-YYYYMMDD-HHMMSS" (with "-2" and
// so on after it where an install of the same second has taken that name).
std::string KeptSetFolder(const std::string& folder, const std::string& stamp);

// Puts the set of host folder `from` in place in set's folder. stamp: YYYYMMDD-HHMMSS, now.
// Refused (kRefused, nothing changed) where from is the data folder itself, holds none of the
// set's files, or lacks one that the data folder holds (a set goes in whole or not at all);
// kLocked while a program of the suite has the set open.
Status InstallDataSet(HostPaths& paths, DataSet& set, const std::string& from, const std::string& stamp,
                      InstallResult* result);

}  // namespace vrd::check
