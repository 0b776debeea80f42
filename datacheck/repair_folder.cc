/*
 * Carries each file of the copy from Create, through the caller's writes, to Finish. Until then
 * its replacement sits in pending_; once renamed, its path goes to finished_, and Abandon undoes
 * both.
 */
#include "datacheck/repair_folder.h"

namespace vrd::check {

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
  // Every failure above returns first, leaving *out as it was.
  out->reset(new RepairFolder(paths, hostFolder));
  return Status::Ok();
}

Status RepairFolder::Create(const std::string& name, File** file) {
  auto replacement = std::make_unique<WholeFileReplacement>(paths_, PathOf(name));
  Status s = replacement->Begin();
  if (!s.ok()) return s;
  *file = &replacement->file();
  // Only the pointer moves, so *file stays valid until Finish, Abandon or another Create of this
  // name drops the entry.
  pending_[name] = std::move(replacement);
  return Status::Ok();
}

Status RepairFolder::Finish(const std::string& name) {
  auto it = pending_.find(name);
  if (it == pending_.end()) return Status::IoError("no file " + name + " was begun in " + folder_);
  Status s = it->second->Commit();
  // Asked even when Commit failed: a file already renamed must be known to Abandon.
  if (it->second->renamed()) finished_.push_back(PathOf(name));
  // Dropped on failure too, so Finish cannot be tried again without a new Create.
  pending_.erase(it);
  return s;
}

// The folder itself stays, even if Prepare made it.
void RepairFolder::Abandon() {
  pending_.clear();
  for (const std::string& path : finished_) paths_.Remove(path).Ignore();
  finished_.clear();
  paths_.SyncFolder(folder_).Ignore();
}

}  // namespace vrd::check
