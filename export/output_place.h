// Where an export's output is made: beside its place, under a name of its own, and put in place
// whole once it is written and on disk (the file, then its folder), so that an interrupted
// export leaves no half database and no half set of CSV files under the name asked for. An
// existing output is replaced only when asked (--force). Its files and folders are made and
// renamed through the host paths.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host_paths.h"
#include "host/status.h"

namespace vrd::exporting {

class OutputPlace final {
 public:
  // A database file at path. Refused when path is a folder, or exists and force is not given.
  static Status ForFile(HostPaths& paths, const std::string& path, bool force, std::unique_ptr<OutputPlace>* out);
  // A folder of CSV files at path, to hold the files named. Refused when path is a file, or
  // exists and force is not given, or holds anything but CSV files (a replacement never takes
  // other files with it).
  static Status ForFolder(HostPaths& paths, const std::string& path, const std::vector<std::string>& fileNames,
                          bool force, std::unique_ptr<OutputPlace>* out);
  // What is not put in place is removed.
  ~OutputPlace();
  OutputPlace(const OutputPlace&) = delete;
  OutputPlace& operator=(const OutputPlace&) = delete;

  // Where to write: a new empty file, or a new empty folder, beside the place.
  const std::string& workPath() const { return work_; }
  // Has the work put on disk and renamed into place, then the folder that holds it synced.
  Status PutInPlace();

  // Removes the work of every place not yet put in place: for the handler of an interrupt,
  // with calls safe there only.
  static void RemoveUnfinishedWork();

 private:
  OutputPlace(HostPaths& paths, std::string path, bool folder)
      : paths_(paths), path_(std::move(path)), folder_(folder) {}
  Status MakeWork();
  void RemoveWork();

  HostPaths& paths_;
  std::string path_;
  bool folder_;
  std::string work_;
  bool placed_ = false;
};

// On SIGINT, SIGTERM and SIGHUP: the unfinished work is removed and the tool ends as the signal
// would have ended it.
void RemoveWorkOnInterrupt();

}  // namespace vrd::exporting
