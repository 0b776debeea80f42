#include "datacheck/tran_file_check.h"

#include "common/progress_line.h"

namespace vrd::check {

namespace {
constexpr const char* kFile = "TRANFILE.DAT";
constexpr size_t kPiece = size_t(1) << 20;
constexpr const char* kUsers =
    "none of the suite's four programs opens it; the programs outside the suite that keep it, and a repaired copy of "
    "the set, ";
}  // namespace

void CheckTranFile(DataSet& set, Report& report) {
  report.AddFile(kFile);
  ProgressLine::File(kFile);
  std::unique_ptr<File> file;
  Status s = set.files().Open(set.PathOf(kFile), OpenMode::kReadOnly, &file);
  if (!s.ok()) {
    const bool missing = s.code() == Status::Code::kNotFound;
    report.Add({kFile, 0, "", missing ? "file-missing" : "file-unreadable",
                missing ? "the file is missing" : "the file cannot be opened: " + s.message(),
                std::string(kUsers) + (missing ? "find no file (DATAINIT makes it empty)" : "meet the same failure")});
    return;
  }
  uint64_t size = 0;
  s = file->Size(&size);
  uint64_t read = 0;
  if (s.ok()) {
    auto reader = file->ReadFrom(0);
    for (;;) {
      const uint8_t* data = nullptr;
      size_t got = 0;
      s = reader->Next(kPiece, &data, &got);
      if (!s.ok() || got == 0) break;
      read += got;
      ProgressLine::Step(read, size);
    }
    if (s.ok()) s = reader->Finish();
  }
  report.CountBytes(kFile, int64_t(read));
  if (!s.ok())
    report.Add({kFile, 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                std::string(kUsers) + "meet the same failure"});
  else if (read < size)
    report.Add({kFile, 0, "length", "file-unreadable",
                "the file is " + std::to_string(size) + " bytes long but " + std::to_string(read) + " could be read",
                std::string(kUsers) + "get only what could be read"});
}

}  // namespace vrd::check
