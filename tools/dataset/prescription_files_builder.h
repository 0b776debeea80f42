// Builds the prescription-side data files (RXINDEX.DAT, PRESFILE.DAT, PATINDEX.DAT,
// PATIENTS.DAT, DOCTORS.DAT, SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT) in memory, for tests, benches
// and the demo. Chains are laid in the order things are added; the raw handles let a test
// break a file on purpose (a loop, a link out of the file, a header that lies).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/prescription_records.h"
#include "host/host_paths.h"
#include "host/status.h"
#include "tools/dataset/label_layouts.h"

namespace vrd::dataset {

// File name (as the suite spells it) -> the file's bytes.
using DataFiles = std::map<std::string, std::string>;

class PrescriptionFilesBuilder final {
 public:
  PrescriptionFilesBuilder();

  // Puts rx in the next PRESFILE.DAT record (2 on) and at the end of its bucket's chain, so
  // that a chain runs in the order of adding; NextInChain is set here. Returns the record.
  int64_t AddPrescription(PrescriptionRecord rx);
  // The same with Status "V": a voided fill.
  int64_t AddVoided(PrescriptionRecord rx);
  // The record as it will be written, for changes after adding (links included).
  PrescriptionRecord& Prescription(int64_t recordNumber);

  // A patient in the next PATIENTS.DAT record (1 on), with PATINDEX.DAT entry patientNumber
  // pointing at it. Returns the PATIENTS.DAT record.
  int16_t AddPatient(int16_t patientNumber, std::string_view lastName, std::string_view firstName);
  // A PATIENTS.DAT record as given, with no index entry. Returns its record.
  int16_t AddPatientRecord(const PatientRecord& patient);
  // PATINDEX.DAT entry patientNumber, the index growing with zero entries up to it.
  void SetPatientIndex(int16_t patientNumber, int16_t patientRecordNumber);

  // The next DOCTORS.DAT record (1 on). Returns its record.
  int16_t AddDoctor(const DoctorRecord& doctor);
  static DoctorRecord Doctor(std::string_view firstName, std::string_view lastName, std::string_view address1,
                             std::string_view address2, std::string_view telephone, std::string_view registration);

  // The next SIGDESC.DAT record, its lengths those of the texts given.
  void AddAbbreviation(std::string_view abbreviation, std::string_view expansion);
  void AddSigDesc(const SigDescRecord& record);

  // Continuation records for the pieces (each 28 characters, blank-padded), linked in order.
  // Returns the first record, 0 for no pieces.
  int32_t AddSigExtensionChain(const std::vector<std::string>& pieces);
  // Relinks a continuation record (to make a loop or a link out of the file).
  void SetNextExtension(int32_t record, int32_t next);

  void SetLabelLayout(const LabelLayout& layout) { layout_ = layout; }
  void SetBucketHead(int bucket, int32_t firstInChain);
  // By default one more than the last prescription record.
  void SetNextFreeRecord(int32_t next) { nextFreeOverride_ = next; }

  DataFiles Build() const;
  // Writes every file whole into a host folder (created when absent), each put on disk.
  Status WriteTo(HostPaths& paths, const std::string& hostFolder) const;
  // The same on the real host paths (the test fixtures).
  Status WriteTo(const std::string& hostFolder) const;

 private:
  std::vector<int32_t> buckets_;  // FirstInChain of buckets 1 to 100
  std::vector<int32_t> tails_;    // the record added last to each bucket's chain
  // Set once a caller could have changed a link (Prescription, SetBucketHead): from then on
  // the end of a chain is found by walking it.
  bool linksMayBeEdited_ = false;
  std::vector<PrescriptionRecord> prescriptions_;  // records 2 on
  std::vector<PatientRecord> patients_;
  std::vector<int16_t> patientIndex_;
  std::vector<DoctorRecord> doctors_;
  std::vector<SigDescRecord> sigDescs_;
  std::vector<SigExtRecord> sigExts_;
  LabelLayout layout_;
  int32_t nextFreeOverride_ = 0;
};

// A prescription with every text field filled, for tests to change what they look at.
PrescriptionRecord SamplePrescription(int32_t rxNumber);
// A small data set around SamplePrescription(12345): a voided fill before it in its chain,
// patient 1 (JANE DOE), doctor 1 (JOHN SMITH), the abbreviations TAB and PO, and
// SampleLabelLayout().
PrescriptionFilesBuilder SmallRxDataSet();

}  // namespace vrd::dataset
