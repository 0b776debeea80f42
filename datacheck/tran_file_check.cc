/*
 * Reads TRANFILE.DAT from start to end without looking at its content, and adds at most one
 * finding: missing, not opened, failed while reading, or shorter than its stated size. The read
 * reports its progress through a callback.
 */
#include "datacheck/tran_file_check.h"

#include "common/file_read_through.h"
#include "common/progress_line.h"

namespace vrd::check {

namespace {
constexpr const char* kFile = "TRANFILE.DAT";
// An unfinished sentence: each finding adds the ending that fits its case.
constexpr const char* kUsers =
    "none of the suite's four programs opens it; the programs outside the suite that keep it, and a repaired copy of "
    "the set, ";
}  // namespace

void CheckTranFile(DataSet& set, Report& report) {
  // Comes before the open, so the report has the file even when it is missing.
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
  const ReadThrough through =
      ReadFileThrough(*file, [](uint64_t read, uint64_t size) { ProgressLine::Step(read, size); });
  // Counted before the outcome is judged, so a read that broke off still shows the bytes it got.
  report.CountBytes(kFile, int64_t(through.read));
  if (!through.status.ok())
    report.Add({kFile, 0, "", "file-unreadable", "the file cannot be read: " + through.status.message(),
                std::string(kUsers) + "meet the same failure"});
  else if (through.read < through.size)
    report.Add({kFile, 0, "length", "file-unreadable",
                "the file is " + std::to_string(through.size) + " bytes long but " + std::to_string(through.read) +
                    " could be read",
                std::string(kUsers) + "get only what could be read"});
}

}  // namespace vrd::check
