/*
 * Makes, lists, syncs and removes paths on a POSIX system, and replaces files whole. The upper
 * half builds the larger steps (missing parents, a fresh file, a replacement) on the virtual calls
 * of HostPaths; the lower half answers those calls with system calls whose errno becomes a Status.
 * A replacement runs Begin, writes into file(), then Commit. Its destructor tells from
 * passingPath_ and renamed_ whether a temporary file is still there to remove.
 */
#include "host/host_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "host/posix_files.h"
#include "host/posix_session.h"

namespace vrd {

namespace {

constexpr mode_t kCreatedFolderMode = 0775;  // the group shares the folder, as it does the files

}  // namespace

// "/a/b" gives "/a", "/a" gives "/" (an empty string would name no folder), and "a" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Recurses upwards until a folder is found, then makes the missing ones on the way back. With only
// /srv there, /srv/a/b makes /srv/a and syncs /srv, then makes /srv/a/b and syncs /srv/a.
Status HostPaths::MakeFolders(const std::string& path) {
  PathKind kind = PathKind::kNone;
  Status s = KindOf(path, &kind);
  if (!s.ok() || kind == PathKind::kFolder) return s;
  const std::string parent = FolderOf(path);
  if (parent != path && parent != "." && parent != "/") {
    s = MakeFolders(parent);
    if (!s.ok()) return s;
  }
  s = MakeFolder(path);
  return s.ok() ? SyncFolder(parent) : s;
}

Status HostPaths::CreateFresh(const std::string& path, std::unique_ptr<File>* file) {
  PathKind kind = PathKind::kNone;
  Status s = KindOf(path, &kind);
  if (!s.ok()) return s;
  if (kind == PathKind::kFolder) return Status::IoError("cannot make " + path + ": a folder has that name");
  if (kind != PathKind::kNone) {
    s = Remove(path);
    // NotFound is no failure here: the leftover went away between the look and the removal, which
    // is what was wanted.
    if (!s.ok() && s.code() != Status::Code::kNotFound) return s;
  }
  return Open(path, OpenMode::kCreateNew, file);
}

WholeFileReplacement::~WholeFileReplacement() {
  // An empty passingPath_ means Begin made nothing; after the rename the temporary name no longer
  // belongs to this object.
  if (passingPath_.empty() || renamed_) return;
  file_.reset();
  paths_.Remove(passingPath_).Ignore();  // best effort: the file at path is as it was either way
}

Status WholeFileReplacement::Begin() {
  if (passing_ == Passing::kShared) {
    Status s = paths_.CreateFresh(path_ + kPassingSuffix, &file_);
    // Set only on success, so that the destructor never removes something at that name which this
    // object did not make.
    if (s.ok()) passingPath_ = path_ + kPassingSuffix;
    return s;
  }
  std::string made;
  Status s = paths_.MakeUnique(path_ + kPassingSuffix + "-", PathKind::kFile, &made);
  if (!s.ok()) return s;
  // Noted before the mode is set and the file opened: if either fails, the destructor still
  // removes the file.
  passingPath_ = made;
  // A name of its own is made for its owner alone; the finished file gets the usual mode.
  s = paths_.SetMode(made, paths_.NewMode(PathKind::kFile));
  return s.ok() ? paths_.Open(made, OpenMode::kReadWriteExisting, &file_) : s;
}

Status WholeFileReplacement::Commit() {
  // The bytes go to disk before the name changes, or a power loss could leave path naming a file
  // with part of its contents. Needs a Begin that succeeded, as file_ is used unchecked.
  Status s = file_->Sync();
  if (!s.ok()) return s;
  s = paths_.Rename(passingPath_, path_);
  if (!s.ok()) return s;
  // Set before the folder is synced: a failure there is returned, yet renamed() is true and the
  // new file stays.
  renamed_ = true;
  file_.reset();
  return paths_.SyncFolder(FolderOf(path_));
}

Status HostPaths::ReplaceWhole(const std::string& path, const FileFiller& fill) {
  WholeFileReplacement replacement(*this, path);
  Status s = replacement.Begin();
  if (s.ok()) s = fill(replacement.file());
  if (s.ok()) s = replacement.Commit();
  return s;
}

Status HostPaths::ReplaceWhole(const std::string& path, const std::string& bytes) {
  // A file just begun is already empty, so empty bytes need no write.
  return ReplaceWhole(path, [&](File& f) { return bytes.empty() ? Status::Ok() : f.WriteAt(0, bytes.data(), bytes.size()); });
}

Status PosixHostPaths::Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) {
  return OpenHostFile(path, mode, file);
}

Status PosixHostPaths::KindOf(const std::string& path, PathKind* kind) {
  struct stat st;
  if (Retried([&] { return lstat(path.c_str(), &st); }) != 0) {
    // ENOTDIR means that a part of the path above is no folder, so nothing can be at path either.
    if (errno == ENOENT || errno == ENOTDIR) {
      *kind = PathKind::kNone;
      return Status::Ok();
    }
    return ErrnoStatus("cannot look at", path, errno);
  }
  *kind = S_ISREG(st.st_mode) ? PathKind::kFile : S_ISDIR(st.st_mode) ? PathKind::kFolder : PathKind::kOther;
  return Status::Ok();
}

Status PosixHostPaths::MakeFolder(const std::string& path) {
  if (Retried([&] { return mkdir(path.c_str(), kCreatedFolderMode); }) == 0) return Status::Ok();
  const int error = errno;
  struct stat st;
  // stat follows links where KindOf's lstat does not, so a link to a folder counts as the folder
  // here.
  if (error == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Status::Ok();
  if (error == EEXIST) return Status::IoError("cannot make the folder " + path + ": something else has that name");
  return ErrnoStatus("cannot make the folder", path, error);
}

Status PosixHostPaths::ListFolder(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  DIR* d = opendir(path.c_str());
  if (d == nullptr) return ErrnoStatus("cannot read the folder", path, errno);
  // readdir returns null both at the end and on an error; only errno tells them apart, so it is
  // cleared before each call.
  errno = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names->push_back(name);
    errno = 0;
  }
  const int error = errno;
  closedir(d);
  if (error != 0) return ErrnoStatus("cannot read the folder", path, error);
  return Status::Ok();
}

Status PosixHostPaths::Rename(const std::string& from, const std::string& to) {
  if (Retried([&] { return std::rename(from.c_str(), to.c_str()); }) != 0)
    return ErrnoStatus("cannot rename " + from + " to", to, errno);
  return Status::Ok();
}

Status PosixHostPaths::Remove(const std::string& path) {
  if (Retried([&] { return std::remove(path.c_str()); }) != 0) return ErrnoStatus("cannot remove", path, errno);
  return Status::Ok();
}

Status PosixHostPaths::SyncFolder(const std::string& path) {
  const int fd = Retried([&] { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return ErrnoStatus("cannot open the folder", path, errno);
  // A file system that cannot sync a folder (EINVAL) keeps its names by other means.
  const int r = Retried([&] { return fsync(fd); });
  const int error = errno;
  close(fd);
  if (r != 0 && error != EINVAL) return ErrnoStatus("cannot put on disk the folder", path, error);
  return Status::Ok();
}

Status PosixHostPaths::MakeUnique(const std::string& prefix, PathKind kind, std::string* made) {
  // The six X are overwritten in place with the characters chosen.
  std::string pattern = prefix + "XXXXXX";
  if (kind == PathKind::kFolder) {
    if (!mkdtemp(pattern.data())) return ErrnoStatus("cannot make a folder at", prefix, errno);
  } else {
    const int fd = Retried([&] { return mkostemp(pattern.data(), O_CLOEXEC); });
    if (fd < 0) return ErrnoStatus("cannot make a file at", prefix, errno);
    close(fd);
  }
  *made = pattern;
  return Status::Ok();
}

Status PosixHostPaths::ModeOf(const std::string& path, uint32_t* mode) {
  struct stat st;
  if (Retried([&] { return lstat(path.c_str(), &st); }) != 0) return ErrnoStatus("cannot look at", path, errno);
  *mode = st.st_mode & 07777;
  return Status::Ok();
}

Status PosixHostPaths::SetMode(const std::string& path, uint32_t mode) {
  if (Retried([&] { return chmod(path.c_str(), mode_t(mode)); }) != 0)
    return ErrnoStatus("cannot set the mode of", path, errno);
  return Status::Ok();
}

uint32_t PosixHostPaths::NewMode(PathKind kind) {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0644
  // for a file and 0755 for a folder.
  const mode_t mask = umask(0);
  umask(mask);
  return (kind == PathKind::kFolder ? 0777 : 0666) & ~mask;
}

Status PosixHostPaths::Exchange(const std::string& a, const std::string& b) {
  if (Retried([&] { return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE); }) != 0)
    return ErrnoStatus("cannot exchange " + a + " and", b, errno);
  return Status::Ok();
}

void RemoveFileInSignalHandler(const char* path) { unlink(path); }

void RemoveFolderInSignalHandler(const char* path, const char* names) {
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    // Names are taken relative to fd, so no path has to be joined in memory. For "A\0BC\0\0" the
    // pointer moves by 2, then by 3, and stops at the empty name.
    for (const char* name = names; *name; name += std::strlen(name) + 1) unlinkat(fd, name, 0);
    close(fd);
  }
  // Tried even when the folder could not be opened; a folder that still holds something stays.
  rmdir(path);
}

LocalTime PosixHostPaths::Now() { return PosixNow(); }

int64_t PosixHostPaths::SteadyMilliseconds() {
  using namespace std::chrono;
  // The starting point of this clock means nothing by itself: only the difference of two readings
  // is of use.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void PosixHostPaths::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

bool PosixHostPaths::IsTerminal(int fd) { return isatty(fd) == 1; }

}  // namespace vrd
