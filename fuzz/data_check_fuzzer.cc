// vrd-check on arbitrary data files: the whole check ends on every input, and the rebuilt drug
// file and R/X chains of a repair are free of every structural problem the check knows.
// Input: DRUGS.DAT, RXINDEX.DAT, PRESFILE.DAT, PATINDEX.DAT, PATIENTS.DAT, DOCTORS.DAT,
// SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT and SETTINGS.DAT, split by the marker.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/drug_record.h"
#include "common/prescription_records.h"
#include "datacheck/data_check.h"
#include "datacheck/data_set.h"
#include "datacheck/drug_repair.h"
#include "datacheck/rx_repair.h"
#include "fuzz/memory_file.h"

namespace {

using namespace vrd;
using namespace vrd::fuzz;

// The set's files held in memory, by name: each open gives a file of its own over the bytes.
class MemoryFileSystem final : public FileSystem {
 public:
  explicit MemoryFileSystem(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  Status Resolve(const std::string& dosPath, std::string* hostPath) override {
    *hostPath = dosPath;
    return Status::Ok();
  }
  Status Open(const std::string& dosPath, OpenMode, std::unique_ptr<File>* file) override {
    auto it = files_.find(dosPath);
    if (it == files_.end()) return Status::NotFound(dosPath);
    *file = std::make_unique<MemoryFile>(it->second);
    return Status::Ok();
  }
  Status Delete(const std::string& dosPath) override {
    return files_.erase(dosPath) ? Status::Ok() : Status::NotFound(dosPath);
  }
  bool Exists(const std::string& dosPath) override { return files_.count(dosPath) != 0; }

 private:
  std::map<std::string, std::string> files_;
};

const char* const kNames[] = {"DRUGS.DAT",   "RXINDEX.DAT", "PRESFILE.DAT", "PATINDEX.DAT", "PATIENTS.DAT",
                              "DOCTORS.DAT", "SIGDESC.DAT", "SIGEXT.DAT",   "LABEL.DAT",    "SETTINGS.DAT"};
constexpr const char* kFolder = "";

check::Report Check(const std::vector<std::string>& files) {
  std::map<std::string, std::string> named;
  for (size_t i = 0; i < files.size(); ++i) named[kNames[i]] = files[i];
  MemoryFileSystem fs(std::move(named));
  check::DataSet set(fs, kFolder, "SETTINGS.DAT", "fuzz");
  check::Report report;
  check::CheckDataSet(set, report);
  Require(report.Findings().size() <= size_t(report.problems()), "every finding listed is counted");
  return report;
}

// No finding of these kinds in this file.
void RequireNone(const check::Report& report, const std::string& file, const std::set<std::string>& kinds,
                 const char* what) {
  for (const check::Finding& f : report.Findings())
    if (f.file == file && kinds.count(f.kind)) Require(false, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> files = SplitInput(data, size, 10);
  Check(files);

  // The rebuilt drug file: every chain sound.
  if (files[0].size() >= kDrugRecordLength) {
    auto drugs = MemoryRecordFile(files[0], kDrugRecordLength);
    MemoryFile out("");
    std::vector<std::string> done;
    if (check::RepairDrugFile(*drugs, out, &done).ok()) {
      std::vector<std::string> repaired = files;
      repaired[0] = out.bytes();
      RequireNone(Check(repaired), "DRUGS.DAT",
                  {"link-out-of-range", "chain-loop", "name-order", "wrong-slot", "unreachable", "slot-head",
                   "index-missing", "partial-record"},
                  "the rebuilt drug file is sound");
    }
  }
  // The rebuilt R/X chains: every prescription in its bucket's chain.
  if (files[2].size() >= kPrescriptionRecordLength) {
    auto index = MemoryRecordFile(files[1], kRxIndexRecordLength);
    auto pres = MemoryRecordFile(files[2], kPrescriptionRecordLength);
    MemoryFile outIndex(""), outPres("");
    std::vector<std::string> done;
    if (check::RepairPrescriptionChains(index.get(), *pres, outIndex, outPres, &done).ok()) {
      std::vector<std::string> repaired = files;
      repaired[1] = outIndex.bytes();
      repaired[2] = outPres.bytes();
      const check::Report report = Check(repaired);
      RequireNone(report, "RXINDEX.DAT", {"link-out-of-range", "buckets-missing", "partial-record", "file-empty"},
                  "the rebuilt R/X index is sound");
      RequireNone(report, "PRESFILE.DAT",
                  {"chain-loop", "chain-join", "wrong-bucket", "unreachable", "next-free-record", "partial-record"},
                  "the rebuilt R/X chains are sound");
      for (const check::Finding& f : report.Findings())
        if (f.file == "PRESFILE.DAT" && f.kind == "link-out-of-range")
          Require(f.field == "SigExtension", "chain links in range");
    }
  }
  return 0;
}
