/*
 * Takes or makes an empty folder and fills it in two steps: Create opens a file under its name
 * plus the passing ending, and Finish syncs it and renames it. Both note the path in written_, the
 * list Abandon removes from.
 */
#include "datacheck/repair_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/dos_path.h"
#include "host/posix_files.h"

namespace vrd::check {

namespace {
constexpr const char* kPassing = ".part";
}

Status RepairFolder::Prepare(const std::string& hostFolder, std::unique_ptr<RepairFolder>* out) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The status is that of a link itself, so a symbolic link is refused below even when it leads to
  // a folder.
  const fs::file_status st = fs::symlink_status(hostFolder, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(st))
      return Status::Refused(hostFolder +
                             " exists and is not a folder: the repaired copy goes into a new or empty folder");
    if (!fs::is_empty(hostFolder, ec) || ec)
      return Status::Refused(hostFolder + " is not empty: the repaired copy goes into a new or empty folder");
  } else if (!fs::create_directory(hostFolder, ec) || ec) {
    return ErrnoStatus("cannot make the folder", hostFolder, ec ? ec.value() : EIO);
  }
  out->reset(new RepairFolder(hostFolder));
  return Status::Ok();
}

Status RepairFolder::Create(const std::string& name, std::unique_ptr<File>* file) {
  DriveMap drives;
  drives.currentDirectory = folder_;
  PosixFileSystem fs(drives);
  const std::string passing = name + kPassing;
  // Noted before the open, so that Abandon also tries a file whose open failed.
  written_.push_back(PathOf(passing));
  return fs.Open(passing, OpenMode::kReadWrite, file);
}

Status RepairFolder::Finish(const std::string& name, File& file) {
  // The sync comes before the rename, or the final name could stand for contents not yet on disk.
  Status s = file.Sync();
  if (!s.ok()) return s;
  const std::string from = PathOf(name + kPassing), to = PathOf(name);
  if (std::rename(from.c_str(), to.c_str()) != 0) return ErrnoStatus("cannot name", to, errno);
  written_.push_back(to);
  return Status::Ok();
}

void RepairFolder::Abandon() {
  for (const std::string& path : written_) std::remove(path.c_str());
  written_.clear();
}

}  // namespace vrd::check
