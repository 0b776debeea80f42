/*
 * Finds the data directory in one of two ways and hands back a file system that reaches it, with
 * the prefix to put before a file name. A folder given by the user becomes the current directory
 * of a fresh drive map; without one, the parameter record in SETTINGS.DAT leads to it. Either way
 * the folder is checked before files is handed over.
 */
#include "audit/journal_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/journal_append.h"
#include "common/parameter_record.h"
#include "common/parameters.h"
#include "host/dos_path.h"
#include "host/host_paths.h"
#include "host/posix_files.h"

namespace vrd::audit {

namespace {

Status IsFolder(const std::string& folder) {
  struct stat st {};
  // stat follows symbolic links, so a link to a folder passes.
  if (stat(folder.c_str(), &st) != 0)
    return Status::NotFound("cannot reach the folder " + folder + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return Status::NotFound(folder + " is not a folder");
  return Status::Ok();
}

}  // namespace

Status FindJournalFolder(const std::string& hostFolder, JournalFolder* out) {
  if (!hostFolder.empty()) {
    Status s = IsFolder(hostFolder);
    if (!s.ok()) return s;
    DriveMap drives;
    drives.currentDirectory = hostFolder;
    out->files = std::make_unique<PosixFileSystem>(drives);
    out->dataPrefix = "";
    out->hostFolder = hostFolder;
    return Status::Ok();
  }
  auto fs = std::make_unique<PosixFileSystem>(DriveMap::FromEnvironment());
  std::unique_ptr<RecordFile> settings;
  Status s = OpenRecordFile(*fs, kParameterFileName, OpenMode::kReadOnly, kParameterRecordLength, &settings);
  if (s.code() == Status::Code::kNotFound) return Status::NotFound("no SETTINGS.DAT in the current directory");
  if (!s.ok()) return s;
  Bytes record;
  s = settings->Read(1, &record);
  if (s.code() == Status::Code::kNotFound)
    return Status::NotFound("SETTINGS.DAT in the current directory holds no complete parameter record");
  if (!s.ok()) return s;
  const ParameterRecord parameters = DecodeParameterRecord(record);
  std::string hostPath;
  // The journal's DOS path is resolved only to learn which host folder it lies in; the journal is
  // not opened here.
  s = fs->Resolve(DataPath(parameters, kJournalName), &hostPath);
  if (!s.ok()) return s;
  out->hostFolder = FolderOf(hostPath);
  s = IsFolder(out->hostFolder);
  if (!s.ok()) return s;
  out->files = std::move(fs);
  out->dataPrefix = DataPath(parameters, "");
  return Status::Ok();
}

}  // namespace vrd::audit
