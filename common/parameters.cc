#include "common/parameters.h"

#include "common/file_in_place.h"
#include "common/lock_wait.h"
#include "common/text.h"
#include "host/dos_path.h"

namespace vrd {

const std::string& DataFileCatalogue::PathOf(const std::string& name) const {
  for (const auto& e : entries)
    if (e.name == name) return e.path;
  // An unknown name comes back as its own path. The result is a reference, so the text needs
  // storage that outlives the call; the next unknown name on the same thread overwrites it.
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

size_t FirstForbiddenPathByte(const std::string& directory) {
  for (size_t i = 0; i < directory.size(); ++i)
    if (IsForbiddenPathByte(static_cast<unsigned char>(directory[i]))) return i;
  return std::string::npos;
}

Status CheckDirectoryFields(const ParameterRecord& parameters) {
  const struct {
    const std::string& text;
    const char* field;
  } fields[] = {{parameters.DataDirectory, "data directory"}, {parameters.ProgramDirectory, "program directory"}};
  for (const auto& f : fields) {
    const size_t at = FirstForbiddenPathByte(f.text);
    if (at == std::string::npos) continue;
    return Status::BadPath("the " + std::string(f.field) + " in SETTINGS.DAT holds character " +
                           std::to_string(static_cast<unsigned char>(f.text[at])) + " at position " +
                           std::to_string(at + 1) + ", which no path may hold");
  }
  return Status::Ok();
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
  // Refused before any path is made of them: nothing is opened or handed over to.
  s = CheckDirectoryFields(program.parameters);
  if (!s.ok()) return s;
  program.catalogue = BuildCatalogue(program.parameters, withWorkFile);
  return Status::Ok();
}

// Under a shared lock, so that a save at another terminal is never seen half done; a file
// system without locks is read as it is.
Status ReadParameterRecord(RecordFile& file, LockWaitTold& wait, Bytes* record, Status* locking) {
  Status s = LockWithPatience(file.file(), LockKind::kShared, 0, kParameterRecordLength, wait);
  if (locking) *locking = s;
  if (s.code() == Status::Code::kLocked) return s.WithContext("SETTINGS.DAT stayed in use at another terminal");
  s = file.Read(1, record);
  file.file().Lock(LockKind::kUnlocked, 0, kParameterRecordLength).Ignore();  // closing would drop it too
  return s;
}

Status ReadParameterRecord(Program& program, RecordFile& file, Bytes* record, Status* locking) {
  ScreenLockWait wait(program, {kSettingsLockRow, kSettingsBeingSaved});
  return ReadParameterRecord(file, wait, record, locking);
}

Status WriteParameterRecord(Program& program, RecordFile& file, const Bytes& record,
                            const std::function<void()>& onFailure) {
  Status s = LockWithPatience(program, file.file(), LockKind::kExclusive, 0, kParameterRecordLength,
                              {kSettingsLockRow, "SETTINGS.DAT is being read at another terminal - waiting"});
  if (s.code() == Status::Code::kLocked) return s.WithContext("SETTINGS.DAT stayed in use at another terminal");
  // A SETTINGS.DAT renamed over this one, or removed, is not the file the programs will read:
  // nothing is written to the old one. Looked at under the lock, so a save elsewhere that
  // replaced the file first is seen.
  const Status inPlace = CheckFileInPlace(file.file());
  if (!inPlace.ok()) {
    file.file().Lock(LockKind::kUnlocked, 0, kParameterRecordLength).Ignore();
    return inPlace;
  }
  // Without locks (or on a file only to be read, where the write itself says why) the save
  // goes on as it always did.
  s = file.Write(1, record);
  if (s.ok()) s = file.Sync();
  if (!s.ok() && onFailure) onFailure();
  file.file().Lock(LockKind::kUnlocked, 0, kParameterRecordLength).Ignore();  // closing would drop it too
  return s;
}

}  // namespace vrd
