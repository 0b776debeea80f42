#include "common/parameters.h"

#include "common/lock_wait.h"
#include "common/text.h"

namespace vrd {

const std::string& DataFileCatalogue::PathOf(const std::string& name) const {
  for (const auto& e : entries)
    if (e.name == name) return e.path;
  static thread_local std::string missing;
  missing = name;
  return missing;
}

std::string DataPath(const ParameterRecord& parameters, const std::string& name) {
  return Trim(parameters.DataDirectory) + name;
}

std::string ProgramPath(const ParameterRecord& parameters, const std::string& name) {
  return Trim(parameters.ProgramDirectory) + name;
}

DataFileCatalogue BuildCatalogue(const ParameterRecord& parameters, bool withWorkFile) {
  static const char* const kNames[] = {"DOCTORS.DAT",  "DRUGS.DAT",  "LABEL.DAT",   "PATIENTS.DAT", "PATINDEX.DAT",
                                       "PRESFILE.DAT", "SIGEXT.DAT", "RXINDEX.DAT", "TRANFILE.DAT", "SIGDESC.DAT"};
  DataFileCatalogue catalogue;
  for (const char* name : kNames) catalogue.entries.push_back({name, DataPath(parameters, name)});
  if (withWorkFile) catalogue.entries.push_back({"DRUSELOG.WRK", DataPath(parameters, "DRUSELOG.WRK")});
  return catalogue;
}

ActiveColors ColorsOf(const ParameterRecord& p) {
  ActiveColors c;
  c.TitleColors = {p.TitleForeground, p.TitleBackground};
  c.NormalColors = {p.NormalForeground, p.NormalBackground};
  c.InputColors = {p.InputForeground, p.InputBackground};
  c.ErrorColors = {p.ErrorForeground, p.ErrorBackground};
  return c;
}

Status LoadParameters(Program& program, bool withWorkFile) {
  std::unique_ptr<RecordFile> file;
  Status s =
      OpenRecordFile(program.host.files(), kParameterFileName, OpenMode::kReadOnly, kParameterRecordLength, &file);
  if (!s.ok()) return s;
  Bytes record;
  s = ReadParameterRecord(program, *file, &record);
  if (s.code() == Status::Code::kNotFound) {
    return Status::NotFound("SETTINGS.DAT in the current directory holds no complete parameter record");
  }
  if (!s.ok()) return s;
  program.parameters = DecodeParameterRecord(record);
  program.colors = ColorsOf(program.parameters);
  program.catalogue = BuildCatalogue(program.parameters, withWorkFile);
  return Status::Ok();
}

namespace {

void RepairForEdit(ParameterRecord& r) {
  if (r.DataDirectory == std::string(20, ' ')) r.DataDirectory = PadRight("C:\\VRD\\DAT\\", 20);
  if (r.ProgramDirectory == std::string(20, ' ')) r.ProgramDirectory = PadRight("C:\\VRD\\", 20);
  auto repair = [](int16_t& colour, int16_t byDefault) {
    if (colour == 0) colour = byDefault;
  };
  repair(r.TitleForeground, 11);
  repair(r.TitleBackground, 8);
  repair(r.NormalForeground, 14);
  repair(r.NormalBackground, 8);
  repair(r.InputForeground, 14);
  repair(r.InputBackground, 8);
  repair(r.ErrorForeground, 13);
  repair(r.ErrorBackground, 8);
  if (r.CondensedLabels != 'Y') r.CondensedLabels = 'N';
  if (r.AlphaRefill != 'Y') r.AlphaRefill = 'N';
}

}  // namespace

// Under a shared lock, so that a save at another terminal is never seen half done; a file
// system without locks is read as it is.
Status ReadParameterRecord(Program& program, RecordFile& file, Bytes* record, Status* locking) {
  Status s = LockWithPatience(program, file.file(), LockKind::kShared, 0, kParameterRecordLength,
                              {kSettingsLockRow, "SETTINGS.DAT is being saved at another terminal - waiting"});
  if (locking) *locking = s;
  if (s.code() == Status::Code::kLocked) return s.WithContext("SETTINGS.DAT stayed in use at another terminal");
  s = file.Read(1, record);
  file.file().Lock(LockKind::kUnlocked, 0, kParameterRecordLength).Ignore();  // closing would drop it too
  return s;
}

Status WriteParameterRecord(Program& program, RecordFile& file, const Bytes& record,
                            const std::function<void()>& onFailure) {
  Status s = LockWithPatience(program, file.file(), LockKind::kExclusive, 0, kParameterRecordLength,
                              {kSettingsLockRow, "SETTINGS.DAT is being read at another terminal - waiting"});
  if (s.code() == Status::Code::kLocked) return s.WithContext("SETTINGS.DAT stayed in use at another terminal");
  // Without locks (or on a file only to be read, where the write itself says why) the save
  // goes on as it always did.
  s = file.Write(1, record);
  if (s.ok()) s = file.Sync();
  if (!s.ok() && onFailure) onFailure();
  file.file().Lock(LockKind::kUnlocked, 0, kParameterRecordLength).Ignore();  // closing would drop it too
  return s;
}

Status LoadParametersForEdit(Program& program, ParameterEdit* edit) {
  Status s = OpenRecordFile(program.host.files(), kParameterFileName, OpenMode::kReadWrite, kParameterRecordLength,
                            &edit->file);
  if (!s.ok()) return s;
  uint64_t length = 0;
  s = edit->file->SizeBytes(&length);
  if (!s.ok()) return s;
  ParameterRecord& r = program.parameters;
  if (length == 0) {
    // Made just now (or left empty): its name is put on disk before anything is saved into it.
    std::string hostPath;
    s = program.host.files().Resolve(kParameterFileName, &hostPath);
    if (s.ok()) s = program.host.paths().SyncFolder(FolderOf(hostPath));
    if (!s.ok()) return s;
    edit->newFile = true;
    r = NewParameterRecord(program.host.Today());
  } else {
    // A file shorter than one record is read as far as it goes; the rest counts as zeros.
    Bytes bytes;
    Status read = ReadParameterRecord(program, *edit->file, &bytes, &edit->locking);
    if (!read.ok() && read.code() != Status::Code::kNotFound) return read;
    r = DecodeParameterRecord(bytes);
    if (r.RecordVersion != 1) {
      r.RecordVersion = 1;
      Bytes repaired = r.raw;
      repaired[127] = 1;
      edit->versionRepair = WriteParameterRecord(program, *edit->file, repaired);
      if (edit->versionRepair.ok()) r.raw = repaired;
    }
  }
  RepairForEdit(r);
  program.colors = ColorsOf(r);
  edit->dataDirectoryText = PadRight(r.DataDirectory, 20);
  edit->programDirectoryText = PadRight(r.ProgramDirectory, 20);
  return Status::Ok();
}

}  // namespace vrd
