/*
 * Opens the parameter file for editing and fills the program's record, its colours and the two
 * working texts from it. An empty file gets a fresh record for today; otherwise record 1 is read,
 * and a version other than 1 goes back to disk before the blank values are repaired. Those repairs
 * change only the record in memory, so they reach the file with a later save.
 */
#include "setup/parameter_edit.h"

#include "host/host_paths.h"

#include "common/text.h"

namespace vrd {

namespace {

void RepairForEdit(ParameterRecord& r) {
  if (r.DataDirectory == std::string(20, ' ')) r.DataDirectory = PadRight("C:\\VRD\\DAT\\", 20);
  if (r.ProgramDirectory == std::string(20, ' ')) r.ProgramDirectory = PadRight("C:\\VRD\\", 20);
  auto repair = [](int16_t& colour, int16_t byDefault) {
    if (colour == 0) colour = byDefault;
  };
  repair(r.TitleForeground, 11);
  // Black is stored as 0, so a black background becomes 8 here, and StoredBackground turns it back
  // into 0 for the save.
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
      // Copied from the bytes as read rather than encoded from r, so the write changes byte 127
      // alone. A failed write does not end the load: versionRepair keeps the outcome for the
      // caller to report.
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
