#include "datacheck/repair_folder.h"

namespace vrd::check {

namespace {
constexpr const char* kPassing = ".part";
}

Status RepairFolder::Prepare(HostPaths& paths, const std::string& hostFolder, std::unique_ptr<RepairFolder>* out) {
  PathKind kind = PathKind::kNone;
  Status s = paths.KindOf(hostFolder, &kind);
  if (!s.ok()) return s;
  if (kind == PathKind::kFolder) {
    std::vector<std::string> names;
    s = paths.ListFolder(hostFolder, &names);
    if (!s.ok()) return s;
    if (!names.empty())
      return Status::Refused(hostFolder + " is not empty: the repaired copy goes into a new or empty folder");
  } else if (kind != PathKind::kNone) {
    return Status::Refused(hostFolder + " exists and is not a folder: the repaired copy goes into a new or empty folder");
  } else {
    s = paths.MakeFolder(hostFolder);
    // The new folder's name on disk in its parent, as its files' names are in it.
    if (s.ok()) s = paths.SyncFolder(FolderOf(hostFolder));
    if (!s.ok()) return s;
  }
  out->reset(new RepairFolder(paths, hostFolder));
  return Status::Ok();
}

Status RepairFolder::Create(const std::string& name, std::unique_ptr<File>* file) {
  const std::string passing = PathOf(name + kPassing);
  written_.push_back(passing);
  return paths_.CreateFresh(passing, file);
}

Status RepairFolder::Finish(const std::string& name, File& file) {
  Status s = file.Sync();
  if (!s.ok()) return s;
  const std::string to = PathOf(name);
  s = paths_.Rename(PathOf(name + kPassing), to);
  if (!s.ok()) return s;
  written_.push_back(to);
  return paths_.SyncFolder(folder_);
}

void RepairFolder::Abandon() {
  for (const std::string& path : written_) paths_.Remove(path).Ignore();
  written_.clear();
  paths_.SyncFolder(folder_).Ignore();
}

}  // namespace vrd::check
