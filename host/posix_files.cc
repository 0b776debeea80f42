#include "host/posix_files.h"

#include "host/copying_reader.h"
#include "host/mapped_window_guard.h"
#include "host/signal_hold.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vrd {

Status ErrnoStatus(const std::string& what, const std::string& path, int error) {
  const std::string m = what + " " + path + ": " + std::strerror(error);
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Status::NotFound(m);
    case ENOSPC:
    case EDQUOT: return Status::NoSpace(m);
    case EACCES:
    case EPERM:
    case EROFS: return Status::NotPermitted(m);
    default: return Status::IoError(m);
  }
}

namespace {

constexpr mode_t kCreatedFileMode = 0664;

// Gives a file's pages in place: each piece is a window mapped from the page cache and unmapped
// when the next one is asked for, so a pass costs no copy and no more than one window is
// resident, whatever the file's size. Where the file cannot be mapped, pieces are read through
// the file into a buffer.
class MappedReader final : public SequentialReader {
 public:
  MappedReader(File& file, int fd, uint64_t offset) : file_(file), fd_(fd), copier_(file, offset) {}
  ~MappedReader() override { Unmap(); }
  MappedReader(const MappedReader&) = delete;
  MappedReader& operator=(const MappedReader&) = delete;

  // The window last given lost pages while it was read (read as zeros): the pass has failed.
  Status Finish() override {
    if (map_ != nullptr && mapped_window::Damaged())
      return Status::IoError("the file was cut short or could not be read while it was being read");
    return Status::Ok();
  }

  Status Next(size_t n, const uint8_t** data, size_t* got) override {
    const Status last = Finish();
    Unmap();
    *data = nullptr;
    *got = 0;
    if (!last.ok()) return last;
    uint64_t size = 0;
    Status s = file_.Size(&size);
    if (!s.ok()) return s;
    const uint64_t offset = copier_.offset();
    // Only what the file holds now is mapped: touching a page past its end would raise SIGBUS.
    const size_t want = offset >= size ? 0 : size_t(std::min<uint64_t>(n, size - offset));
    if (want == 0) return Status::Ok();
    const uint64_t start = offset - offset % PageSize();
    const size_t length = size_t(offset - start) + want;
    void* m = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, off_t(start));
    if (m == MAP_FAILED) return copier_.Next(n, data, got);
    madvise(m, length, MADV_SEQUENTIAL);
    map_ = m;
    mapLength_ = length;
    mapped_window::Watch(m, length);
    *data = static_cast<const uint8_t*>(m) + (offset - start);
    *got = want;
    copier_.Skip(want);
    return Status::Ok();
  }

 private:
  static uint64_t PageSize() {
    static const uint64_t size = uint64_t(sysconf(_SC_PAGESIZE));
    return size;
  }

  void Unmap() {
    if (map_ == nullptr) return;
    mapped_window::Unwatch();
    munmap(map_, mapLength_);
    map_ = nullptr;
  }

  File& file_;
  const int fd_;
  CopyingReader copier_;  // the pass's place, and its pieces where a window cannot be mapped
  void* map_ = nullptr;
  size_t mapLength_ = 0;
};

class PosixFile final : public File {
 public:
  PosixFile(int fd, std::string path, bool readOnly) : fd_(fd), path_(std::move(path)), readOnly_(readOnly) {}
  ~PosixFile() override { close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  Status Size(uint64_t* bytes) override {
    struct stat st;
    if (fstat(fd_, &st) != 0) return ErrnoStatus("cannot measure", path_, errno);
    *bytes = uint64_t(st.st_size);
    return Status::Ok();
  }

  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override {
    *got = 0;
    auto* p = static_cast<char*>(buffer);
    while (*got < n) {
      const ssize_t r = pread(fd_, p + *got, n - *got, off_t(offset + *got));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return ErrnoStatus("cannot read", path_, errno);
      if (r == 0) break;
      *got += size_t(r);
    }
    return Status::Ok();
  }

  Status WriteAt(uint64_t offset, const void* data, size_t n) override {
    if (readOnly_) return Status::NotPermitted("cannot write " + path_ + ": the file may only be read");
    SignalHold hold;
    size_t done = 0;
    const auto* p = static_cast<const char*>(data);
    while (done < n) {
      const ssize_t w = pwrite(fd_, p + done, n - done, off_t(offset + done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return ErrnoStatus("cannot write", path_, errno);
      done += size_t(w);
    }
    return Status::Ok();
  }

  Status Append(const void* data, size_t n) override {
    uint64_t size = 0;
    Status s = Size(&size);
    return s.ok() ? WriteAt(size, data, n) : s;
  }

  Status Truncate(uint64_t length) override {
    if (readOnly_) return Status::NotPermitted("cannot cut " + path_ + ": the file may only be read");
    if (ftruncate(fd_, off_t(length)) != 0) return ErrnoStatus("cannot cut", path_, errno);
    return Status::Ok();
  }

  Status Sync() override {
    if (fsync(fd_) != 0 && errno != EINVAL) return ErrnoStatus("cannot flush", path_, errno);
    return Status::Ok();
  }

  void StartSync() override { sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); }

  std::unique_ptr<SequentialReader> ReadFrom(uint64_t offset) override {
    return std::make_unique<MappedReader>(*this, fd_, offset);
  }

  // Open-file-description locks: they belong to this descriptor's open file, not to the
  // process, so they go with the last close or the process's death (kill -9 included) and two
  // opens in one process keep each other out as two terminals would. The descriptor is
  // close-on-exec, so a lock never outlives a hand-over either.
  Status Lock(LockKind kind, uint64_t offset, uint64_t length) override {
    struct flock lock {};
    lock.l_type = kind == LockKind::kShared ? F_RDLCK : kind == LockKind::kExclusive ? F_WRLCK : F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(offset);
    lock.l_len = off_t(length);
    int r;
    do {
      r = fcntl(fd_, F_OFD_SETLK, &lock);
    } while (r != 0 && errno == EINTR);
    if (r == 0) return Status::Ok();
    return LockStatus(errno);
  }

  bool Replaced() override {
    struct stat mine, named;
    if (fstat(fd_, &mine) != 0) return false;
    if (stat(path_.c_str(), &named) != 0) return errno == ENOENT || errno == ENOTDIR;
    return mine.st_dev != named.st_dev || mine.st_ino != named.st_ino;
  }

 private:
  Status LockStatus(int error) const {
    const std::string place = "bytes of " + path_;
    switch (error) {
      case EAGAIN:
      case EACCES: return Status::Locked(place + " are locked by another program");
      // No lock manager on the mount (ENOLCK), locks not kept by this file system, or a kernel
      // without open-file-description locks (EINVAL).
      case ENOLCK:
      case EOPNOTSUPP:
      case EINVAL: return Status::NoLocks("the file system of " + path_ + " keeps no record locks");
      case EBADF: return Status::NotPermitted("cannot lock " + path_ + " for writing: the file may only be read");
      default: return ErrnoStatus("cannot lock", path_, error);
    }
  }

  const int fd_;
  const std::string path_;
  const bool readOnly_;
};

}  // namespace

Status PosixFileSystem::Resolve(const std::string& dosPath, std::string* hostPath) {
  return ResolveDosPath(drives_, dosPath, hostPath);
}

Status OpenHostFile(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::kReadWrite: flags |= O_RDWR | O_CREAT; break;
    case OpenMode::kReadWriteExisting: flags |= O_RDWR; break;
    case OpenMode::kReadOnly: flags |= O_RDONLY; break;
    case OpenMode::kCreateNew: flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW; break;
  }
  int fd;
  bool readOnly = mode == OpenMode::kReadOnly;
  do {
    // The group's write bit and never the world's: several users of one group share the
    // data folder (the umask takes away what the site wants taken away).
    fd = open(path.c_str(), flags, kCreatedFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && mode == OpenMode::kReadWrite && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A file the user may only read still serves the readers; writers find out when they write.
    const int refused = errno;
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    readOnly = true;
    // The first refusal is what happened (an absent file on a read-only mount could not be
    // created); the retry's "no such file" would hide it.
    if (fd < 0) return ErrnoStatus("cannot open", path, refused);
  }
  if (fd < 0) return ErrnoStatus("cannot open", path, errno);
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return Status::IoError("cannot open " + path + ": it is a folder");
  }
  *file = std::make_unique<PosixFile>(fd, path, readOnly);
  return Status::Ok();
}

Status PosixFileSystem::Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) {
  std::string path;
  Status s = Resolve(dosPath, &path);
  if (!s.ok()) return s;
  return OpenHostFile(path, mode, file);
}

Status PosixFileSystem::Delete(const std::string& dosPath) {
  std::string path;
  Status s = Resolve(dosPath, &path);
  if (!s.ok()) return s;
  if (unlink(path.c_str()) != 0) return ErrnoStatus("cannot delete", path, errno);
  return Status::Ok();
}

bool PosixFileSystem::Exists(const std::string& dosPath) {
  std::string path;
  if (!Resolve(dosPath, &path).ok()) return false;
  return access(path.c_str(), F_OK) == 0;
}

}  // namespace vrd
