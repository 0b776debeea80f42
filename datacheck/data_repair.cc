/*
 * Writes a repaired copy of a data set into a folder of its own, guided by the findings of an
 * earlier check. RepairDataSet prepares the folder and runs a Repair, which opens the originals
 * read-only, decides from the findings whether the prescription chains must be rebuilt, and then
 * writes file after file. Each output is created in the folder, filled by a copy or a repair, and
 * finished; the first failure stops the run and the folder is abandoned. Notes on what was changed
 * gather in the caller's list.
 */
#include "datacheck/data_repair.h"

#include <algorithm>
#include <set>

#include "common/drug_record.h"
#include "common/prescription_records.h"
#include "datacheck/drug_repair.h"
#include "datacheck/record_copy.h"
#include "datacheck/repair_folder.h"
#include "datacheck/rx_repair.h"

namespace vrd::check {

namespace {

// One file of the set and the length of its records, by which it is opened and its incomplete tail
// is measured. The table's order is the order of opening and writing.
struct SetFile {
  const char* name;
  size_t recordLength;
};
// TRANFILE.DAT is no file of these programs: it goes over byte for byte.
constexpr SetFile kSetFiles[] = {
    {"DOCTORS.DAT", kDoctorRecordLength},
    {"DRUGS.DAT", kDrugRecordLength},
    {"LABEL.DAT", kLabelLayoutRecordLength},
    {"PATIENTS.DAT", kPatientRecordLength},
    {"PATINDEX.DAT", kPatientIndexRecordLength},
    {"PRESFILE.DAT", kPrescriptionRecordLength},
    {"SIGEXT.DAT", kSigExtRecordLength},
    {"RXINDEX.DAT", kRxIndexRecordLength},
    {"TRANFILE.DAT", 1},
    {"SIGDESC.DAT", kSigDescRecordLength},
};

// With no kinds given, any finding for the file will do; otherwise its kind must be one of those
// listed.
bool Found(const Report& r, const std::string& file, std::initializer_list<const char*> kinds = {}) {
  for (const Finding& f : r.Findings())
    if (f.file == file && (kinds.size() == 0 || std::find_if(kinds.begin(), kinds.end(), [&](const char* k) {
                                                  return f.kind == k;
                                                }) != kinds.end()))
      return true;
  return false;
}

// One run of the repair. It owns the opened originals but only borrows the set, the report, the
// folder and the list of notes, so these must outlive it, and the report must come from a check of
// the same set.
class Repair final {
 public:
  Repair(DataSet& set, const Report& found, RepairFolder& folder, std::vector<std::string>* done)
      : set_(set), found_(found), folder_(folder), done_(done) {}

  Status Run() {
    // All originals are opened before the first output is created, so a file that cannot be opened
    // ends the run with nothing written.
    for (const SetFile& f : kSetFiles) {
      if (Status s = Open(f); !s.ok()) return s;
    }
    RecordFile* pres = file("PRESFILE.DAT");
    // The index and the prescriptions point into each other, so damage to either rebuilds both:
    // any finding in RXINDEX.DAT is enough, but in PRESFILE.DAT only those that concern its chains
    // or its length. Without a prescription record there is nothing to rebuild from, and the files
    // present are copied as they are.
    const bool chainsToRebuild =
        pres && Records(*pres) >= 1 &&
        (Found(found_, "RXINDEX.DAT") ||
         Found(found_, "PRESFILE.DAT",
               {"chain-loop", "chain-join", "wrong-bucket", "unreachable", "next-free-record", "partial-record"}) ||
         FoundLink("PRESFILE.DAT", "NextInChain"));
    for (const SetFile& f : kSetFiles) {
      const std::string name = f.name;
      if (chainsToRebuild && name == "RXINDEX.DAT") continue;  // written with PRESFILE.DAT
      if (!file(name) && !(chainsToRebuild && name == "PRESFILE.DAT")) continue;
      Status s = chainsToRebuild && name == "PRESFILE.DAT" ? WriteChains() : WriteFile(f);
      if (!s.ok()) return s.WithContext("the repaired copy of " + name);
    }
    return Status::Ok();
  }

 private:
  static int64_t Records(RecordFile& f) {
    int64_t n = 0;
    // A count that fails is taken as 0 records, which rules out the rebuilding.
    return f.Count(&n).ok() ? n : 0;
  }
  RecordFile* file(const std::string& name) {
    auto it = originals_.find(name);
    return it == originals_.end() ? nullptr : it->second.get();
  }
  bool FoundLink(const std::string& file, const std::string& field) const {
    for (const Finding& f : found_.Findings())
      if (f.file == file && f.field == field && (f.kind == "link-out-of-range" || f.kind == "chain-loop")) return true;
    return false;
  }

  Status Open(const SetFile& f) {
    std::unique_ptr<RecordFile> file;
    Status s = OpenRecordFile(set_.files(), set_.PathOf(f.name), OpenMode::kReadOnly, f.recordLength, &file);
    // The file stays out of originals_, so file() gives null for it and Run passes over it.
    if (s.code() == Status::Code::kNotFound) return Status::Ok();  // missing: nothing to copy
    if (!s.ok()) return s;
    originals_[f.name] = std::move(file);
    return Status::Ok();
  }

  Status WriteFile(const SetFile& f) {
    RecordFile& from = *file(f.name);
    File* to = nullptr;
    Status s = folder_.Create(f.name, &to);
    if (!s.ok()) return s;
    // A drug file without findings, or without a whole record, takes the plain copy below.
    if (std::string(f.name) == "DRUGS.DAT" && Found(found_, "DRUGS.DAT") && Records(from) >= 1) {
      s = RepairDrugFile(from, *to, done_);
    } else if (std::string(f.name) == "SIGEXT.DAT") {
      s = CopySigExt(from, *to);
    } else {
      s = CopyRecords(from, 1, INT64_MAX, *to);
    }
    if (s.ok()) NoteCutShort(f, from);
    return s.ok() ? folder_.Finish(f.name) : s;
  }

  // A continuation that loops back or leaves the file ends its chain where RXCOPY stops.
  Status CopySigExt(RecordFile& from, File& to) {
    std::set<int64_t> cut;
    // Findings and the copy both number records from 1, so the numbers kept here match the n
    // handed to the callback.
    for (const Finding& f : found_.Findings())
      if (f.file == "SIGEXT.DAT" && f.field == "NextExtension") cut.insert(f.record);
    Status s = CopyRecords(from, 1, INT64_MAX, to, [&](int64_t n, uint8_t* record) {
      if (!cut.count(n)) return;
      // The field is set in a copy of the record's bytes, which then goes back over the record
      // before it is written. The other fields keep their values.
      Bytes b(record, record + kSigExtRecordLength);
      PutField(b, sig_ext_field::NextExtension, 0);
      std::copy(b.begin(), b.end(), record);
    });
    for (int64_t n : cut)
      done_->push_back("SIGEXT.DAT record " + std::to_string(n) + ": the chain ends here (NextExtension 0)");
    return s;
  }

  Status WriteChains() {
    RecordFile& pres = *file("PRESFILE.DAT");
    File* outPres = nullptr;
    File* outIndex = nullptr;
    // Both outputs must exist before the repair, which fills them together. The original index may
    // be missing, and null is then passed for it; the prescriptions must be there, as Run has made
    // sure.
    Status s = folder_.Create("PRESFILE.DAT", &outPres);
    if (s.ok()) s = folder_.Create("RXINDEX.DAT", &outIndex);
    if (s.ok()) s = RepairPrescriptionChains(file("RXINDEX.DAT"), pres, *outIndex, *outPres, done_);
    if (s.ok()) s = folder_.Finish("PRESFILE.DAT");
    if (s.ok()) s = folder_.Finish("RXINDEX.DAT");
    if (s.ok()) {
      NoteCutShort({"PRESFILE.DAT", kPrescriptionRecordLength}, pres);
      if (RecordFile* index = file("RXINDEX.DAT")) NoteCutShort({"RXINDEX.DAT", kRxIndexRecordLength}, *index);
    }
    return s;
  }

  void NoteCutShort(const SetFile& f, RecordFile& from) {
    uint64_t bytes = 0;
    // With records of 100 bytes, a file of 1050 bytes has 50 left over. TRANFILE.DAT, with length
    // 1, never has a remainder.
    if (!from.SizeBytes(&bytes).ok() || bytes % f.recordLength == 0) return;
    done_->push_back(std::string(f.name) + ": the " + std::to_string(bytes % f.recordLength) +
                     " bytes after the last whole record left out");
  }

  DataSet& set_;
  const Report& found_;
  RepairFolder& folder_;
  std::vector<std::string>* done_;
  std::map<std::string, std::unique_ptr<RecordFile>> originals_;
};

}  // namespace

const std::vector<std::string>& SetFileNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SetFile& f : kSetFiles) out.push_back(f.name);
    return out;
  }();
  return names;
}

Status RepairDataSet(HostPaths& paths, DataSet& set, const Report& found, const std::string& hostFolder,
                     std::vector<std::string>* done) {
  std::unique_ptr<RepairFolder> folder;
  Status s = RepairFolder::Prepare(paths, hostFolder, &folder);
  if (!s.ok()) return s;
  s = Repair(set, found, *folder, done).Run();
  // A run that failed may have finished some files already; the folder is given up as a whole, and
  // the caller gets the status of the failure.
  if (!s.ok()) folder->Abandon();
  return s;
}

}  // namespace vrd::check
