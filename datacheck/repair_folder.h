// The folder a repaired copy is written into: one that does not exist yet (it is made) or is
// empty; anything else is refused. Each file is a whole-file replacement of the host paths:
// written under a passing name and given its own name only once it is whole and on disk, the
// folder put on disk after each, so the folder never holds half a file by its name and a copy
// said to be made is there after a power loss.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/host_paths.h"

namespace vrd::check {

class RepairFolder final {
 public:
  // Makes or takes the folder; fails (naming it) when it exists and is not an empty folder.
  static Status Prepare(HostPaths& paths, const std::string& hostFolder, std::unique_ptr<RepairFolder>* out);

  // A new file to write, held here until Finish gives it its name.
  Status Create(const std::string& name, File** file);
  // Puts the file on disk and gives it its name.
  Status Finish(const std::string& name);
  // Removes every file begun or finished here (the copy could not be made whole).
  void Abandon();

  const std::string& folder() const { return folder_; }

 private:
  RepairFolder(HostPaths& paths, std::string folder) : paths_(paths), folder_(std::move(folder)) {}
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

  HostPaths& paths_;
  std::string folder_;
  std::map<std::string, std::unique_ptr<WholeFileReplacement>> pending_;  // dropped: the passing file removed
  std::vector<std::string> finished_;                                      // host paths given their names
};

}  // namespace vrd::check
