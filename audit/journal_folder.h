// Where vrd-audit finds the journal and DRUGS.DAT: in a host folder given with --data, or as
// the programs find the data directory (SETTINGS.DAT in the current directory, the folder it
// names reached through the drive folders).
#pragma once

#include <memory>
#include <string>

#include "host/files.h"

namespace vrd::audit {

struct JournalFolder {
  std::unique_ptr<FileSystem> files;
  std::string dataPrefix;  // DOS path of the data directory, "" for the current one
  std::string hostFolder;  // for messages
  std::string PathOf(const std::string& name) const { return dataPrefix + name; }
};

// hostFolder empty: through SETTINGS.DAT. Fails, in words for the user, when the folder cannot
// be reached.
Status FindJournalFolder(const std::string& hostFolder, JournalFolder* out);

}  // namespace vrd::audit
