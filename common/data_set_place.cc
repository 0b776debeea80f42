#include "common/data_set_place.h"

#include "common/lock_wait.h"
#include "common/parameter_record.h"
#include "common/parameters.h"
#include "common/progress_line.h"
#include "common/text.h"
#include "host/posix_files.h"

namespace vrd {

namespace {

Status ReadableFolder(HostPaths& paths, const std::string& folder) {
  std::vector<std::string> names;
  return paths.ListFolder(folder, &names);
}

// A DOS path for a message: its backslashes as they are, any byte outside printable ASCII as
// \xNN, so that nothing from the file reaches the terminal as a control.
std::string ShownPath(const std::string& path) {
  std::string out = "\"";
  for (const char c : path) out += c == '\\' ? std::string(1, c) : Shown(std::string_view(&c, 1));
  return out + "\"";
}

// The wait for a save told on the progress line (where there is one), its pauses the line's.
class ProgressLineLockWait final : public LockWaitTold {
 public:
  explicit ProgressLineLockWait(std::string words) : words_(std::move(words)) {}
  void Begin() override { ProgressLine::Waiting(words_); }
  void Pause(int milliseconds) override { ProgressLine::Pause(milliseconds); }
  void End() override { ProgressLine::End(); }

 private:
  const std::string words_;
};

}  // namespace

std::string DirectoryFieldFault(const std::string& value) {
  const size_t i = FirstForbiddenPathByte(value);
  if (i == std::string::npos) return "";
  const auto c = static_cast<unsigned char>(value[i]);
  return "\"" + Shown(value) + "\" holds " + (c == 0 ? "a NUL byte" : "a control byte") + " (" +
         Shown(value.substr(i, 1)) + ") at place " + std::to_string(i + 1) + ", which no path may hold";
}

Status ReadSharedParameterRecord(FileSystem& fs, const std::string& path, Bytes* record) {
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(fs, path, OpenMode::kReadOnly, kParameterRecordLength, &file);
  if (!s.ok()) return s;
  ProgressLineLockWait wait(kSettingsBeingSaved);
  Status locking;
  s = ReadParameterRecord(*file, wait, record, &locking);
  // A lock that fails for a reason of its own (not held elsewhere, nor missing from the file
  // system) is the tool's failure: the record read without it may be one half saved.
  const Status::Code lockCode = locking.code();
  if (!locking.ok() && lockCode != Status::Code::kNoLocks && lockCode != Status::Code::kLocked) return locking;
  return s;
}

Status FindDataSetInFolder(HostPaths& paths, const std::string& hostFolder, DataSetPlace* out) {
  Status s = ReadableFolder(paths, hostFolder);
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

Status FindDataSetFromSettings(HostPaths& paths, const std::string& toolName, DataSetPlace* out) {
  auto fs = std::make_unique<PosixFileSystem>(DriveMap::FromEnvironment());
  if (!fs->Exists(kParameterFileName)) return Status::NotFound("no SETTINGS.DAT in the current directory");
  Bytes record;
  Status s = ReadSharedParameterRecord(*fs, kParameterFileName, &record);
  if (s.code() == Status::Code::kNotFound)
    return Status::NotFound("SETTINGS.DAT in the current directory holds no complete parameter record");
  if (!s.ok()) return s;
  const ParameterRecord parameters = DecodeParameterRecord(record);
  if (std::string fault = DirectoryFieldFault(parameters.DataDirectory); !fault.empty())
    return Status::Refused("SETTINGS.DAT's DataDirectory " + fault + ": " + toolName +
                           " does not use it; correct it with SETTINGS, or name the data folder with --data");
  // A folder that cannot be reached is told with the field that named it.
  const std::string field = "the data directory " + ShownPath(DataPath(parameters, "")) + " of SETTINGS.DAT";
  std::string hostPath;
  s = fs->Resolve(DataPath(parameters, "DRUGS.DAT"), &hostPath);
  if (!s.ok()) return s.WithContext(field);
  const std::string folder = FolderOf(hostPath);
  s = ReadableFolder(paths, folder);
  if (!s.ok()) return s.WithContext(field);
  out->dataPrefix = DataPath(parameters, "");
  out->settingsPath = kParameterFileName;
  out->folder = folder;
  out->files = std::move(fs);
  return Status::Ok();
}

}  // namespace vrd
