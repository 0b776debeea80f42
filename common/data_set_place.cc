#include "common/data_set_place.h"

#include <dirent.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "common/lock_wait.h"
#include "common/parameter_record.h"
#include "common/parameters.h"
#include "host/posix_files.h"

namespace vrd {

namespace {

Status ReadableFolder(const std::string& folder) {
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return ErrnoStatus("cannot read the folder", folder, errno);
  closedir(d);
  return Status::Ok();
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

Status ReadSharedParameterRecord(FileSystem& fs, const std::string& path, Bytes* record) {
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(fs, path, OpenMode::kReadOnly, kParameterRecordLength, &file);
  if (!s.ok()) return s;
  for (int tries = 1;; ++tries) {
    s = file->file().Lock(LockKind::kShared, 0, kParameterRecordLength);
    if (s.code() != Status::Code::kLocked || tries == kLockTries) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockPauseMilliseconds));
  }
  if (s.code() == Status::Code::kLocked) return s.WithContext("SETTINGS.DAT stayed in use at another terminal");
  if (!s.ok() && s.code() != Status::Code::kNoLocks) return s;
  return file->Read(1, record);
}

Status FindDataSetInFolder(const std::string& hostFolder, DataSetPlace* out) {
  Status s = ReadableFolder(hostFolder);
  if (!s.ok()) return s;
  DriveMap drives;
  drives.currentDirectory = hostFolder;
  auto fs = std::make_unique<PosixFileSystem>(drives);
  out->settingsPath = fs->Exists(kParameterFileName) ? kParameterFileName : "";
  out->dataPrefix = "";
  out->folder = hostFolder;
  out->files = std::move(fs);
  return Status::Ok();
}

Status FindDataSetFromSettings(DataSetPlace* out) {
  auto fs = std::make_unique<PosixFileSystem>(DriveMap::FromEnvironment());
  if (!fs->Exists(kParameterFileName)) return Status::NotFound("no SETTINGS.DAT in the current directory");
  Bytes record;
  Status s = ReadSharedParameterRecord(*fs, kParameterFileName, &record);
  if (s.code() == Status::Code::kNotFound)
    return Status::NotFound("SETTINGS.DAT in the current directory holds no complete parameter record");
  if (!s.ok()) return s;
  const ParameterRecord parameters = DecodeParameterRecord(record);
  std::string hostPath;
  s = fs->Resolve(DataPath(parameters, "DRUGS.DAT"), &hostPath);
  if (!s.ok()) return s;
  const std::string folder = ParentOf(hostPath);
  s = ReadableFolder(folder);
  if (!s.ok()) return s;
  out->dataPrefix = DataPath(parameters, "");
  out->settingsPath = kParameterFileName;
  out->folder = folder;
  out->files = std::move(fs);
  return Status::Ok();
}

}  // namespace vrd
