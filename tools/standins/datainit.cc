#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/field_editor.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "tools/standins/empty_data_set.h"
#include "tools/standins/standin_parameters.h"
#include "tools/standins/standins.h"

namespace vrd {

namespace {

// Writes a file whole through a temporary name and a rename, flushed, so that a file is
// either the old one or the new one.
Status WriteWhole(const std::string& hostPath, const std::string& bytes) {
  const std::string temporary = hostPath + ".new";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return Status::IoError("cannot create " + temporary);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                       fsync(fileno(f)) == 0;
  if (std::fclose(f) != 0 || !written) {
    std::remove(temporary.c_str());
    return Status::IoError("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), hostPath.c_str()) != 0) {
    std::remove(temporary.c_str());
    return Status::IoError("cannot replace " + hostPath);
  }
  return Status::Ok();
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

}  // namespace

Outcome RunDataInitStandIn(Host& host) {
  Program p(host);
  LoadStandInParameters(p);
  ShowStandInTitle(p, " NEW DATA FILES (DATAINIT stand-in) ");
  const std::vector<DataFileImage> files = EmptyDataSet();
  WriteAt(p, 4, 1, "This program stands in for the suite's own DATAINIT. It creates a new, empty");
  WriteAt(p, 5, 1, "set of data files in the data directory " + Trim(p.parameters.DataDirectory));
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
  const Status s = CreateDataSet(p, files);
  if (!s.ok()) {
    UseErrorColors(p);
    WriteAt(p, 12, 1, s.message().substr(0, 159));
    ShowMessageAndWait(p, 14, "The data files could not all be created - Press any Key", 57);
    return ReturnToLauncher(p);
  }
  ShowMessageAndWait(p, 14, "A new, empty set of data files was created - Press any Key", 60);
  return ReturnToLauncher(p);
}

}  // namespace vrd
