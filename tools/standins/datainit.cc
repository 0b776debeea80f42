#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/audit_journal.h"
#include "common/data_set_claim.h"
#include "common/field_editor.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/wrapped_text.h"
#include "tools/standins/empty_data_set.h"
#include "tools/standins/standin_parameters.h"
#include "tools/standins/standins.h"

namespace vrd {

namespace {

// A failed call on a host path, with the system's words for it.
Status HostFailure(const std::string& what, const std::string& hostPath, int error = errno) {
  return Status::IoError(what + " " + hostPath + ": " + std::strerror(error));
}

// Writes a file whole through a temporary name and a rename, flushed, so that a file is
// either the old one or the new one.
Status WriteWhole(const std::string& hostPath, const std::string& bytes) {
  const std::string temporary = hostPath + ".new";
  // Made as the suite makes its files: the group may write, the world may not.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0664);
  FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
  if (!f) {
    const Status failure = HostFailure("cannot create", temporary);
    if (fd >= 0) close(fd);
    return failure;
  }
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  int error = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && !closed) error = errno;
  if (!written || !closed) {
    const Status failure = HostFailure("cannot write", temporary, error);
    std::remove(temporary.c_str());
    return failure;
  }
  if (std::rename(temporary.c_str(), hostPath.c_str()) != 0) {
    const Status failure = HostFailure("cannot replace", hostPath);
    std::remove(temporary.c_str());
    return failure;
  }
  return Status::Ok();
}

// The line for a new set: the files made, and whether it erased data that was there.
AuditEvent DataReplaceEvent(const std::vector<DataFileImage>& files, bool erasing) {
  std::vector<JsonObject> made;
  for (const auto& f : files) {
    JsonObject one;
    one.Text("file", f.name).Number("bytes", int64_t(f.bytes.size()));
    made.push_back(one);
  }
  AuditEvent event{kDataReplaceKind, {}};
  event.fields.Objects("files", made).Boolean("erased", erasing);
  return event;
}

bool AnyDataPresent(Program& p, const std::vector<DataFileImage>& files) {
  for (const auto& f : files) {
    std::unique_ptr<File> file;
    uint64_t size = 0;
    if (p.host.files().Open(DataPath(p.parameters, f.name), OpenMode::kReadOnly, &file).ok() &&
        file->Size(&size).ok() && size > 0)
      return true;
  }
  return false;
}

Status CreateDataSet(Program& p, const std::vector<DataFileImage>& files) {
  for (const auto& f : files) {
    std::string hostPath;
    Status s = p.host.files().Resolve(DataPath(p.parameters, f.name), &hostPath);
    if (!s.ok()) return s;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path(), ec);
    s = WriteWhole(hostPath, f.bytes);
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

std::vector<std::string> PathsOf(Program& p, const std::vector<DataFileImage>& files) {
  std::vector<std::string> paths;
  for (const auto& f : files) paths.push_back(DataPath(p.parameters, f.name));
  return paths;
}

// The host's reason names paths: it takes the rows above the closing message on row 14.
void ShowReason(Program& p, const Status& why) {
  UseErrorColors(p);
  WriteWrapped(p, RowsFromTo(11, 13), CapitalizedFirst(why.message()));
}

// The data files cannot be replaced while a program of the suite has them open, nor when that
// cannot be made sure of because a file will not open for writing.
Outcome RefuseToReplace(Program& p, const Status& why) {
  UseErrorColors(p);
  if (why.code() == Status::Code::kLocked) {
    WriteAt(p, 8, 1, "The data files are in use: a program of the suite has them open at another");
    WriteAt(p, 9, 1, "terminal. Leave it there first, then run this again.");
  } else {
    WriteAt(p, 8, 1, "The data files cannot be checked before they are replaced:");
  }
  ShowReason(p, why);
  ShowMessageAndWait(p, 14, "Nothing was changed - Press any Key", 37);
  return ReturnToLauncher(p);
}

}  // namespace

Outcome RunDataInitStandIn(Host& host) {
  Program p(host, "DATAINIT");
  LoadStandInParameters(p);
  ShowStandInTitle(p, " NEW DATA FILES (DATAINIT stand-in) ");
  TellIfJournalOff(p, 22);
  const std::vector<DataFileImage> files = EmptyDataSet();
  WriteAt(p, 4, 1, "This program stands in for the suite's own DATAINIT. It creates a new, empty");
  WriteAt(p, 5, 1, "set of data files in the data directory " + Trim(p.parameters.DataDirectory));
  // Held from here until the new files are in place: a program starting meanwhile waits, and
  // none can be running on the files replaced.
  std::vector<std::unique_ptr<File>> held;
  const Status taken = TakeDataSetForReplacing(p.host.files(), PathsOf(p, files), &held);
  if (!taken.ok() && taken.code() != Status::Code::kNoLocks) return RefuseToReplace(p, taken);
  if (taken.code() == Status::Code::kNoLocks) {
    UseErrorColors(p);
    WriteAt(p, 6, 1, "This data folder keeps no record locks: whether the files are in use cannot be");
    WriteAt(p, 7, 1, "told. Make sure no program of the suite runs on them at another terminal.");
    UseNormalColors(p);
  }
  std::string answer = "N";
  if (AnyDataPresent(p, files)) {
    UseErrorColors(p);
    WriteAt(p, 8, 1, "Data files already exist there. Creating a new set ERASES ALL THEIR DATA.");
    WriteAt(p, 10, 1, "Erase them and create a new, empty set ?");
    EditField(p, 10, 42, KindYesNo, answer, 1);
  } else {
    WriteAt(p, 10, 1, "Create the new, empty set of data files now ?");
    answer = "Y";
    EditField(p, 10, 47, KindYesNo, answer, 1);
  }
  if (answer != "Y" || p.fieldResult == ResultEscape) {
    ShowMessageAndWait(p, 14, "Nothing was changed - Press any Key", 37);
    return ReturnToLauncher(p);
  }
  // Journaled first. The journal is no file of the set: it is kept as it is. Where the data
  // directory does not exist yet there is no journal to write ahead in: the line follows the new
  // files into it.
  std::string line;
  const bool erasing = AnyDataPresent(p, files);
  const Status journaled = Journal(p, DataReplaceEvent(files, erasing), &line);
  if (!journaled.ok() && !NoDataDirectory(journaled)) {
    ShowMessageAndWait(p, 14, "Nothing was changed: " + JournalProblem(journaled) + " - Press any Key");
    return ReturnToLauncher(p);
  }
  const Status s = CreateDataSet(p, files);
  if (!journaled.ok() && s.ok()) Journal(p, DataReplaceEvent(files, erasing)).Ignore();
  if (!s.ok()) JournalFailedWrite(p, line, "data files", s, {});
  if (!s.ok()) {
    ShowReason(p, s);
    ShowMessageAndWait(p, 14, "The data files could not all be created - Press any Key", 57);
    return ReturnToLauncher(p);
  }
  ShowMessageAndWait(p, 14, "A new, empty set of data files was created - Press any Key", 60);
  return ReturnToLauncher(p);
}

}  // namespace vrd
