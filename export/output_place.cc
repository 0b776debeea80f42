#include "export/output_place.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace vrd::exporting {

namespace {

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A file's bytes put on disk.
Status SyncFile(HostPaths& paths, const std::string& path) {
  std::unique_ptr<File> file;
  Status s = paths.Open(path, OpenMode::kReadWriteExisting, &file);
  return s.ok() ? file->Sync() : s;
}

// Best effort: what cannot be removed is left, and the export's failure is what is told.
void RemoveFolderOfFiles(HostPaths& paths, const std::string& folder) {
  std::vector<std::string> names;
  paths.ListFolder(folder, &names).Ignore();
  for (const std::string& name : names) paths.Remove(folder + "/" + name).Ignore();
  paths.Remove(folder).Ignore();
}

// The work of the places not yet put in place, for the interrupt handler: fixed buffers, so
// that the handler needs no memory of its own.
constexpr size_t kMostPlaces = 2;
constexpr size_t kPathRoom = 4096;
struct UnfinishedWork {
  std::atomic<bool> used{false};
  bool folder = false;
  char path[kPathRoom] = {};
};
std::array<UnfinishedWork, kMostPlaces> unfinished;

void Remember(const std::string& work, bool folder) {
  for (UnfinishedWork& u : unfinished) {
    if (u.used.load()) continue;
    std::snprintf(u.path, kPathRoom, "%s", work.c_str());
    u.folder = folder;
    u.used.store(true);
    return;
  }
}

void Forget(const std::string& work) {
  for (UnfinishedWork& u : unfinished)
    if (u.used.load() && work == u.path) u.used.store(false);
}

// The names of the files a folder of work holds, for the handler: one block of
// NUL-separated names, set before the work is begun.
constexpr size_t kNamesRoom = 4096;
char workNames[kNamesRoom] = {};

void KeepWorkNames(const std::vector<std::string>& names) {
  size_t at = 0;
  for (const std::string& name : names) {
    if (at + name.size() + 2 > kNamesRoom) break;
    std::memcpy(workNames + at, name.c_str(), name.size() + 1);
    at += name.size() + 1;
  }
  workNames[at] = 0;
}

void OnInterrupt(int signal) {
  OutputPlace::RemoveUnfinishedWork();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

void OutputPlace::RemoveUnfinishedWork() {
  for (UnfinishedWork& u : unfinished) {
    if (!u.used.load()) continue;
    // Calls safe in a signal handler only: the files a folder holds are those named beforehand.
    if (u.folder) {
      RemoveFolderInSignalHandler(u.path, workNames);
    } else {
      RemoveFileInSignalHandler(u.path);
    }
  }
}

void RemoveWorkOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
}

Status OutputPlace::ForFile(HostPaths& paths, const std::string& path, bool force, std::unique_ptr<OutputPlace>* out) {
  PathKind kind = PathKind::kNone;
  Status s = paths.KindOf(path, &kind);
  if (!s.ok()) return s;
  if (kind == PathKind::kFolder) return Status::Refused(path + " is a folder, not a database file");
  if (kind != PathKind::kNone && !force) return Status::Refused(path + " exists already; --force replaces it");
  std::unique_ptr<OutputPlace> place(new OutputPlace(paths, path, false));
  s = place->MakeWork();
  if (s.ok()) *out = std::move(place);
  return s;
}

Status OutputPlace::ForFolder(HostPaths& paths, const std::string& path, const std::vector<std::string>& fileNames,
                              bool force, std::unique_ptr<OutputPlace>* out) {
  KeepWorkNames(fileNames);
  PathKind kind = PathKind::kNone;
  Status s = paths.KindOf(path, &kind);
  if (!s.ok()) return s;
  if (kind != PathKind::kNone) {
    if (kind != PathKind::kFolder) return Status::Refused(path + " is not a folder");
    if (!force) return Status::Refused(path + " exists already; --force replaces it");
    std::vector<std::string> names;
    s = paths.ListFolder(path, &names);
    if (!s.ok()) return s;
    for (const std::string& name : names) {
      PathKind held = PathKind::kNone;
      if (!EndsWith(name, ".csv") || !paths.KindOf(path + "/" + name, &held).ok() || held != PathKind::kFile)
        return Status::Refused(path + " holds " + name + ", which is no CSV file of an export; it is not replaced");
    }
  }
  std::unique_ptr<OutputPlace> place(new OutputPlace(paths, path, true));
  s = place->MakeWork();
  if (s.ok()) *out = std::move(place);
  return s;
}

Status OutputPlace::MakeWork() {
  // The mode the output gets: the one it replaces keeps its own; a new one is made as any new
  // file or folder is, under the umask.
  const PathKind kind = folder_ ? PathKind::kFolder : PathKind::kFile;
  uint32_t mode = 0;
  if (!paths_.ModeOf(path_, &mode).ok()) mode = paths_.NewMode(kind);
  std::string made;
  Status s = paths_.MakeUnique(FolderOf(path_) + "/." + NameOf(path_) + ".part-", kind, &made);
  if (!s.ok()) return s.WithContext("cannot make the work beside " + path_);
  s = paths_.SetMode(made, mode);
  if (!s.ok()) {
    paths_.Remove(made).Ignore();
    return s;
  }
  work_ = made;
  Remember(work_, folder_);
  return Status::Ok();
}

void OutputPlace::RemoveWork() {
  if (work_.empty() || placed_) return;
  if (folder_) {
    RemoveFolderOfFiles(paths_, work_);
  } else {
    paths_.Remove(work_).Ignore();  // best effort: the output asked for is untouched either way
  }
  Forget(work_);
}

OutputPlace::~OutputPlace() { RemoveWork(); }

Status OutputPlace::PutInPlace() {
  Status s = folder_ ? paths_.SyncFolder(work_) : SyncFile(paths_, work_);
  if (!s.ok()) return s;
  PathKind there = PathKind::kNone;
  s = paths_.KindOf(path_, &there);
  if (!s.ok()) return s;
  const bool replacing = folder_ && there != PathKind::kNone;
  // A folder cannot be renamed over one that holds files: the two are exchanged in one step,
  // and the old one, now under the work's name, is removed after.
  s = replacing ? paths_.Exchange(work_, path_) : paths_.Rename(work_, path_);
  if (!s.ok()) return s.WithContext("cannot put the export in place at " + path_);
  placed_ = true;
  Forget(work_);
  if (replacing) RemoveFolderOfFiles(paths_, work_);
  return paths_.SyncFolder(FolderOf(path_));
}

}  // namespace vrd::exporting
