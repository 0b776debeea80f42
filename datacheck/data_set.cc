/*
 * Locates a data set, by host folder or through the settings, wraps it as a DataSet, and opens its
 * files for the checks. Both factories fill a place that SetAt turns into a set owning its file
 * system. The set must outlive the files opened from it. OpenChecked registers a file before
 * trying it, so one that fails is still listed, and a null file pointer tells the caller that the
 * finding has been reported.
 */
#include "datacheck/data_set.h"

#include "common/data_set_place.h"
#include "common/parameters.h"
#include "common/progress_line.h"

namespace vrd::check {

namespace {

std::unique_ptr<DataSet> SetAt(DataSetPlace& place) {
  // The set keeps a pointer to the file system, which stays valid when ownership moves in on the
  // next line, because moving a unique_ptr leaves its object in place.
  auto set = std::make_unique<DataSet>(*place.files, place.dataPrefix, place.settingsPath, place.folder);
  set->Keep(std::move(place.files));
  return set;
}

}  // namespace

Status DataSet::InFolder(HostPaths& paths, const std::string& hostFolder, std::unique_ptr<DataSet>* out) {
  DataSetPlace place;
  Status s = FindDataSetInFolder(paths, hostFolder, &place);
  if (s.ok()) *out = SetAt(place);
  return s;
}

Status DataSet::FromSettings(HostPaths& paths, std::unique_ptr<DataSet>* out) {
  DataSetPlace place;
  Status s = FindDataSetFromSettings(paths, "vrd-check", &place);
  if (s.ok()) *out = SetAt(place);
  return s;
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
  // Integer division drops a cut-short record: 1000 bytes in records of 128 give 7 records and a
  // tail of 104 bytes.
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
