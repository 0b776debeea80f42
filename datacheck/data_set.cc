#include "datacheck/data_set.h"

#include <dirent.h>

#include <chrono>
#include <thread>

#include "common/parameter_record.h"
#include "common/lock_wait.h"
#include "common/parameters.h"
#include "datacheck/progress_line.h"
#include "datacheck/settings_check.h"
#include "host/posix_files.h"

namespace vrd::check {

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

// A DOS path for a message: its backslashes as they are, any byte outside printable ASCII as
// \xNN, so that nothing from the file reaches the terminal as a control.
std::string ShownPath(const std::string& path) {
  std::string out = "\"";
  for (const char c : path) out += c == '\\' ? std::string(1, c) : Shown(std::string_view(&c, 1));
  return out + "\"";
}

// The wait for a save told on the progress line (where there is one), in plain sleeps.
class ProgressLineLockWait final : public LockWaitTold {
 public:
  explicit ProgressLineLockWait(std::string words) : words_(std::move(words)) {}
  void Begin() override { ProgressLine::Waiting(words_); }
  void Pause(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
  void End() override { ProgressLine::End(); }

 private:
  const std::string words_;
};

}  // namespace

Status ReadParameterRecord(FileSystem& fs, const std::string& path, Bytes* record) {
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(fs, path, OpenMode::kReadOnly, kParameterRecordLength, &file);
  if (!s.ok()) return s;
  ProgressLineLockWait wait(kSettingsBeingSaved);
  Status locking;
  s = vrd::ReadParameterRecord(*file, wait, record, &locking);
  // A lock that fails for a reason of its own (not held elsewhere, nor missing from the file
  // system) is the check's failure: the record read without it may be one half saved.
  const Status::Code lockCode = locking.code();
  if (!locking.ok() && lockCode != Status::Code::kNoLocks && lockCode != Status::Code::kLocked) return locking;
  return s;
}

Status DataSet::InFolder(const std::string& hostFolder, std::unique_ptr<DataSet>* out) {
  Status s = ReadableFolder(hostFolder);
  if (!s.ok()) return s;
  DriveMap drives;
  drives.currentDirectory = hostFolder;
  auto fs = std::make_unique<PosixFileSystem>(drives);
  const std::string settings = fs->Exists(kParameterFileName) ? kParameterFileName : "";
  auto set = std::make_unique<DataSet>(*fs, "", settings, hostFolder);
  set->owned_ = std::move(fs);
  *out = std::move(set);
  return Status::Ok();
}

Status DataSet::FromSettings(std::unique_ptr<DataSet>* out) {
  auto fs = std::make_unique<PosixFileSystem>(DriveMap::FromEnvironment());
  if (!fs->Exists(kParameterFileName)) return Status::NotFound("no SETTINGS.DAT in the current directory");
  Bytes record;
  Status s = ReadParameterRecord(*fs, kParameterFileName, &record);
  if (s.code() == Status::Code::kNotFound)
    return Status::NotFound("SETTINGS.DAT in the current directory holds no complete parameter record");
  if (!s.ok()) return s;
  const ParameterRecord parameters = DecodeParameterRecord(record);
  if (std::string fault = DirectoryFieldFault(parameters.DataDirectory); !fault.empty())
    return Status::Refused(
        "SETTINGS.DAT's DataDirectory " + fault +
        ": vrd-check does not use it; correct it with SETTINGS, or name the data folder with --data");
  // A folder that cannot be reached is told with the field that named it.
  const std::string field = "the data directory " + ShownPath(DataPath(parameters, "")) + " of SETTINGS.DAT";
  const std::string drugs = DataPath(parameters, "DRUGS.DAT");
  std::string hostPath;
  s = fs->Resolve(drugs, &hostPath);
  if (!s.ok()) return s.WithContext(field);
  const std::string folder = ParentOf(hostPath);
  s = ReadableFolder(folder);
  if (!s.ok()) return s.WithContext(field);
  auto set = std::make_unique<DataSet>(*fs, DataPath(parameters, ""), kParameterFileName, folder);
  set->owned_ = std::move(fs);
  *out = std::move(set);
  return Status::Ok();
}

CheckedFile OpenChecked(DataSet& set, Report& report, const std::string& name, size_t recordLength,
                        const std::string& effectWhenMissing) {
  CheckedFile out;
  report.AddFile(name);
  ProgressLine::File(name);
  const std::string path = name == kParameterFileName ? set.settingsPath() : set.PathOf(name);
  Status s = OpenRecordFile(set.files(), path, OpenMode::kReadOnly, recordLength, &out.file);
  if (!s.ok()) {
    out.file.reset();
    report.Add(
        {name, 0, "", s.code() == Status::Code::kNotFound ? "file-missing" : "file-unreadable",
         s.code() == Status::Code::kNotFound ? "the file is missing" : "the file cannot be opened: " + s.message(),
         effectWhenMissing});
    return out;
  }
  uint64_t bytes = 0;
  s = out.file->SizeBytes(&bytes);
  if (!s.ok()) {
    report.Add({name, 0, "", "file-unreadable", "the file cannot be measured: " + s.message(), effectWhenMissing});
    out.file.reset();
    return out;
  }
  out.records = int64_t(bytes / recordLength);
  report.CountRecords(name, out.records);
  if (const uint64_t tail = bytes % recordLength; tail != 0)
    report.Add({name, out.records + 1, "length", "partial-record",
                "the file is " + std::to_string(bytes) + " bytes: " + std::to_string(tail) +
                    " bytes after the last whole record of " + std::to_string(recordLength),
                "the programs never read the bytes of a record cut short; a writer that appends puts its record "
                "out of step with the record numbers"});
  return out;
}

}  // namespace vrd::check
