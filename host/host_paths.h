// The host's own paths, beside the files the suite reaches by DOS path: a tool's files and
// folders, named as the host names them ("/srv/vrd/C/VRD/DAT/DRUGS.DAT"), and a file or a whole
// set replaced in a folder; with them the rest of the machine a tool without a screen meets
// (the clock, a wait, whether a descriptor is a terminal), so that a test can give all of it.
// Every method says what it leaves behind when it fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/files.h"
#include "host/status.h"

namespace vrd {

enum class PathKind { kNone, kFile, kFolder, kOther };

// What a whole file replaced is written as beside it until it is renamed over it: `path.part`.
inline constexpr const char* kPassingSuffix = ".part";

// Writes a new file's bytes into it (it is empty when given).
using FileFiller = std::function<Status(File&)>;

class HostPaths {
 public:
  virtual ~HostPaths() = default;
  // Opens the file at path as FileSystem::Open does: kReadWrite creates an absent file (the
  // group may write it, the world may not), the others give NotFound for one. A folder at path
  // fails and nothing is opened.
  virtual Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) = 0;
  // What is at path; kNone when nothing is (a failure only when that cannot be told).
  virtual Status KindOf(const std::string& path, PathKind* kind) = 0;
  // Makes the folder (its parent must exist); one already there is Ok.
  virtual Status MakeFolder(const std::string& path) = 0;
  // The names in the folder, without "." and "..", in no set order.
  virtual Status ListFolder(const std::string& path, std::vector<std::string>* names) = 0;
  // Renames from over to in one step (rename(2)): to is the old file or the new one, never
  // neither. Nothing changes on failure.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // Removes a file or an empty folder; an absent one is NotFound.
  virtual Status Remove(const std::string& path) = 0;
  // Has the system put the folder's names on disk: a file created, renamed or removed in it
  // is there after a power loss only once its folder was synced.
  virtual Status SyncFolder(const std::string& path) = 0;

  // Makes a new, empty file (kFile, for writing) or folder (kFolder) whose name is prefix and
  // six characters of its own (mkostemp, mkdtemp), so that no other run's work is met; *made
  // is its path.
  virtual Status MakeUnique(const std::string& prefix, PathKind kind, std::string* made) = 0;
  // The permission bits of what is at path (a link's own); NotFound when nothing is.
  virtual Status ModeOf(const std::string& path, uint32_t* mode) = 0;
  virtual Status SetMode(const std::string& path, uint32_t mode) = 0;
  // The mode a new file or folder is made with: 0666 or 0777 less the umask.
  virtual uint32_t NewMode(PathKind kind) = 0;
  // Exchanges the names of two folders in one step (renameat2's RENAME_EXCHANGE): a folder that
  // holds files replaced whole. Nothing changes on failure.
  virtual Status Exchange(const std::string& a, const std::string& b) = 0;

  // The local time now, with its offset from UTC: what a tool stamps its files and folders with.
  virtual LocalTime Now() = 0;
  // Milliseconds on a clock that only goes forward (not the time of day): how long a pass took.
  virtual int64_t SteadyMilliseconds() = 0;
  // Waits about this long: a tool's pause between two tries at a lock held for a moment.
  virtual void Sleep(int milliseconds) = 0;
  // Whether the descriptor is a terminal: what a progress line is drawn on.
  virtual bool IsTerminal(int fd) = 0;

  // Makes the folder and those above it that are missing (each one put in its parent on disk).
  Status MakeFolders(const std::string& path);

  // Makes a new, empty file at path for writing: what an earlier run left there (a file, or a
  // link, which is removed and never followed) goes first; a folder there fails.
  Status CreateFresh(const std::string& path, std::unique_ptr<File>* file);

  // A whole file replaced: the bytes written into `path.part` beside it, synced, renamed over
  // path, the folder synced. On failure path is as it was (the old file or none) and the
  // temporary file is removed where it can be. Built on the calls above, so that a fault of
  // any of them reaches it.
  Status ReplaceWhole(const std::string& path, const FileFiller& fill);
  Status ReplaceWhole(const std::string& path, const std::string& bytes);
};

// A whole file replaced by a writer that streams its bytes: ReplaceWhole's steps one by one.
// Begin makes `path.part` beside path, the bytes go into file(), Commit puts it on disk, renames
// it over path and puts the folder on disk. Until Commit's rename, path is as it was; one
// dropped before that has its temporary file removed where it can be.
class WholeFileReplacement final {
 public:
  // kShared: the temporary file is `path.part`, whose leftovers the suite knows (the caller
  // keeps other runs out of the folder). kOwn: `path.part-XXXXXX`, a name of this run's own, made
  // with the mode of any new file, for an output two runs may write at once.
  enum class Passing { kShared, kOwn };
  WholeFileReplacement(HostPaths& paths, std::string path, Passing passing = Passing::kShared)
      : paths_(paths), path_(std::move(path)), passing_(passing) {}
  ~WholeFileReplacement();
  WholeFileReplacement(const WholeFileReplacement&) = delete;
  WholeFileReplacement& operator=(const WholeFileReplacement&) = delete;

  Status Begin();
  // The temporary file, after a Begin that succeeded.
  File& file() { return *file_; }
  Status Commit();
  // Whether Commit's rename was done: the new file is at path (its folder on disk or not).
  bool renamed() const { return renamed_; }

 private:
  HostPaths& paths_;
  const std::string path_;
  const Passing passing_;
  std::string passingPath_;
  std::unique_ptr<File> file_;
  bool renamed_ = false;
};

// Removal with the calls a signal handler may make, and no memory of its own: a file, and a
// folder with the files named in `names` (NUL-separated, ended by an empty name) in it.
void RemoveFileInSignalHandler(const char* path);
void RemoveFolderInSignalHandler(const char* path, const char* names);

// The folder that holds path ("." for a bare name), and path's last part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The POSIX host paths. errno is turned into a status in one place (ErrnoStatus), EINTR retried.
class PosixHostPaths final : public HostPaths {
 public:
  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status KindOf(const std::string& path, PathKind* kind) override;
  Status MakeFolder(const std::string& path) override;
  Status ListFolder(const std::string& path, std::vector<std::string>* names) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Remove(const std::string& path) override;
  Status SyncFolder(const std::string& path) override;
  Status MakeUnique(const std::string& prefix, PathKind kind, std::string* made) override;
  Status ModeOf(const std::string& path, uint32_t* mode) override;
  Status SetMode(const std::string& path, uint32_t mode) override;
  uint32_t NewMode(PathKind kind) override;
  Status Exchange(const std::string& a, const std::string& b) override;
  LocalTime Now() override;
  int64_t SteadyMilliseconds() override;
  void Sleep(int milliseconds) override;
  bool IsTerminal(int fd) override;
};

}  // namespace vrd
