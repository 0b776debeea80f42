// Where a check finds the files of a data set, and how it opens them: every file read-only, by
// the DOS path the programs use (so names match without regard to case, as they do there).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/bytes.h"
#include "datacheck/check_report.h"
#include "host/files.h"
#include "host/host_paths.h"

namespace vrd::check {

class DataSet final {
 public:
  // The data files of a host folder; SETTINGS.DAT is checked too when the folder holds one.
  // Fails when the folder does not exist or cannot be read.
  static Status InFolder(HostPaths& paths, const std::string& hostFolder, std::unique_ptr<DataSet>* out);
  // As the programs find them: SETTINGS.DAT in the current directory, the data directory it
  // names reached through the drive folders (VRD_DRIVE_A to VRD_DRIVE_Z). Fails when
  // SETTINGS.DAT holds no parameter record or the data folder cannot be reached.
  static Status FromSettings(HostPaths& paths, std::unique_ptr<DataSet>* out);
  // Over any file system (tests): data files at dataPrefix + name, SETTINGS.DAT at
  // settingsPath when that is not empty.
  DataSet(FileSystem& files, std::string dataPrefix, std::string settingsPath, std::string folder)
      : files_(&files),
        dataPrefix_(std::move(dataPrefix)),
        settingsPath_(std::move(settingsPath)),
        folder_(std::move(folder)) {}

  // Keeps the file system the set is reached through for as long as the set.
  void Keep(std::unique_ptr<FileSystem> files) { owned_ = std::move(files); }
  FileSystem& files() { return *files_; }
  std::string PathOf(const std::string& name) const { return dataPrefix_ + name; }
  const std::string& settingsPath() const { return settingsPath_; }
  // The host folder of the data files, for the report.
  const std::string& folder() const { return folder_; }

 private:
  std::unique_ptr<FileSystem> owned_;
  FileSystem* files_;
  std::string dataPrefix_;
  std::string settingsPath_;
  std::string folder_;
};

// One file of the set opened for the check.
struct CheckedFile {
  std::unique_ptr<RecordFile> file;  // null when the file is missing or cannot be opened
  int64_t records = 0;               // whole records
};

// Opens name read-only, counts its records into the report, and reports a missing file (with
// the effect given) and a length that is not a whole number of records.
CheckedFile OpenChecked(DataSet& set, Report& report, const std::string& name, size_t recordLength,
                        const std::string& effectWhenMissing);

}  // namespace vrd::check
