#include "export/output_place.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "host/posix_files.h"

namespace vrd::exporting {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

Status SyncPath(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return ErrnoStatus("cannot open", path, errno);
  const int rc = fsync(fd);
  const int error = errno;
  close(fd);
  return rc == 0 ? Status::Ok() : ErrnoStatus("cannot put on disk", path, error);
}

// The names in a folder, "." and ".." left out. False when it cannot be read.
bool NamesIn(const std::string& folder, std::vector<std::string>* names) {
  DIR* d = opendir(folder.c_str());
  if (!d) return false;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  closedir(d);
  return true;
}

void RemoveFolderOfFiles(const std::string& folder) {
  std::vector<std::string> names;
  NamesIn(folder, &names);
  for (const std::string& name : names) unlink((folder + "/" + name).c_str());
  rmdir(folder.c_str());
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

// Removes a folder of work with calls safe in a signal handler only: the files it holds are
// those named beforehand.
void RemoveFolderInHandler(const char* path) {
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    for (const char* name = workNames; *name; name += std::strlen(name) + 1) unlinkat(fd, name, 0);
    close(fd);
  }
  rmdir(path);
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
    if (u.folder) {
      RemoveFolderInHandler(u.path);
    } else {
      unlink(u.path);
    }
  }
}

void RemoveWorkOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
}

Status OutputPlace::ForFile(const std::string& path, bool force, std::unique_ptr<OutputPlace>* out) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Status::Refused(path + " is a folder, not a database file");
    if (!force) return Status::Refused(path + " exists already; --force replaces it");
  } else if (errno != ENOENT) {
    return ErrnoStatus("cannot look at", path, errno);
  }
  std::unique_ptr<OutputPlace> place(new OutputPlace(path, false));
  Status s = place->MakeWork();
  if (s.ok()) *out = std::move(place);
  return s;
}

Status OutputPlace::ForFolder(const std::string& path, const std::vector<std::string>& fileNames, bool force,
                              std::unique_ptr<OutputPlace>* out) {
  KeepWorkNames(fileNames);
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return Status::Refused(path + " is not a folder");
    if (!force) return Status::Refused(path + " exists already; --force replaces it");
    std::vector<std::string> names;
    if (!NamesIn(path, &names)) return ErrnoStatus("cannot read the folder", path, errno);
    for (const std::string& name : names) {
      struct stat f {};
      if (!EndsWith(name, ".csv") || lstat((path + "/" + name).c_str(), &f) != 0 || !S_ISREG(f.st_mode))
        return Status::Refused(path + " holds " + name + ", which is no CSV file of an export; it is not replaced");
    }
  } else if (errno != ENOENT) {
    return ErrnoStatus("cannot look at", path, errno);
  }
  std::unique_ptr<OutputPlace> place(new OutputPlace(path, true));
  Status s = place->MakeWork();
  if (s.ok()) *out = std::move(place);
  return s;
}

namespace {

// The mode the output gets: the one it replaces keeps its own; a new one is made as any new
// file or folder is, under the umask.
mode_t ModeFor(const std::string& path, bool folder) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return (folder ? 0777 : 0666) & ~mask;
}

}  // namespace

Status OutputPlace::MakeWork() {
  std::string pattern = FolderOf(path_) + "/." + NameOf(path_) + ".part-XXXXXX";
  const mode_t mode = ModeFor(path_, folder_);
  if (folder_) {
    if (!mkdtemp(pattern.data())) return ErrnoStatus("cannot make a folder beside", path_, errno);
    if (chmod(pattern.c_str(), mode) != 0) {
      const int error = errno;
      rmdir(pattern.c_str());
      return ErrnoStatus("cannot set the mode of", pattern, error);
    }
  } else {
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoStatus("cannot make a file beside", path_, errno);
    const bool set = fchmod(fd, mode) == 0;
    const int error = errno;
    close(fd);
    if (!set) {
      unlink(pattern.c_str());
      return ErrnoStatus("cannot set the mode of", pattern, error);
    }
  }
  work_ = pattern;
  Remember(work_, folder_);
  return Status::Ok();
}

void OutputPlace::RemoveWork() {
  if (work_.empty() || placed_) return;
  if (folder_) {
    RemoveFolderOfFiles(work_);
  } else {
    unlink(work_.c_str());
  }
  Forget(work_);
}

OutputPlace::~OutputPlace() { RemoveWork(); }

Status OutputPlace::PutInPlace() {
  Status s = SyncPath(work_, folder_ ? O_RDONLY | O_DIRECTORY : O_RDWR);
  if (!s.ok()) return s;
  struct stat st {};
  const bool replacing = folder_ && lstat(path_.c_str(), &st) == 0;
  if (replacing) {
    // A folder cannot be renamed over one that holds files: the two are exchanged in one step,
    // and the old one, now under the work's name, is removed after.
    if (renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) != 0)
      return ErrnoStatus("cannot put the export in place at", path_, errno);
  } else if (rename(work_.c_str(), path_.c_str()) != 0) {
    return ErrnoStatus("cannot put the export in place at", path_, errno);
  }
  placed_ = true;
  Forget(work_);
  if (replacing) RemoveFolderOfFiles(work_);
  return SyncPath(FolderOf(path_), O_RDONLY | O_DIRECTORY);
}

}  // namespace vrd::exporting
