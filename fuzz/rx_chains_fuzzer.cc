// The prescription-side walks on arbitrary file contents: the R/X chain from its bucket through
// PRESFILE.DAT, the patient through PATINDEX.DAT and PATIENTS.DAT, and the directions through
// the SIGEXT.DAT chain. Each ends, and what it finds lies in its file.
// Input: R/X number (4 bytes) and the prescription used for the directions walk when the lookup
// finds none, then RXINDEX.DAT, PRESFILE.DAT, SIGEXT.DAT, PATINDEX.DAT, PATIENTS.DAT, split by
// the marker.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/prescription_lookup.h"
#include "fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  const std::vector<std::string> pieces = SplitInput(data, size, 6);
  const Bytes head(pieces[0].begin(), pieces[0].end());
  Bytes number = head;
  number.resize(4, 0);
  const int32_t rxNumber = GetInt32(number, 0);

  auto rxIndex = MemoryRecordFile(pieces[1], kRxIndexRecordLength);
  auto presFile = MemoryRecordFile(pieces[2], kPrescriptionRecordLength);
  auto sigExt = MemoryRecordFile(pieces[3], kSigExtRecordLength);
  auto patIndex = MemoryRecordFile(pieces[4], kPatientIndexRecordLength);
  auto patients = MemoryRecordFile(pieces[5], kPatientRecordLength);
  const int64_t presRecords = int64_t(pieces[2].size() / kPrescriptionRecordLength);
  const int64_t extRecords = int64_t(pieces[3].size() / kSigExtRecordLength);

  const int bucket = RxBucket(rxNumber);
  Require(bucket >= 1 && bucket <= kRxBucketCount, "a bucket lies in 1 to 100");
  const RxLookup lookup = LookupRx(*rxIndex, *presFile, rxNumber);
  if (lookup.found) {
    Require(lookup.recordNumber >= 2 && lookup.recordNumber <= presRecords, "the prescription lies in PRESFILE.DAT");
    Require(lookup.prescription.RxNumber == rxNumber && lookup.prescription.Status == ' ', "a valid match");
    Require(lookup.problem.empty(), "a match has no problem");
  }

  const PrescriptionRecord rx =
      lookup.found ? lookup.prescription
                   : DecodePrescriptionRecord(Bytes(head.begin() + std::min<size_t>(4, head.size()), head.end()));
  const Directions directions = FullDirections(sigExt.get(), rx);
  // The stored directions and at most one continuation per record of the file.
  Require(directions.text.size() <= rx.Sig.size() + size_t(extRecords) * 28, "directions bounded by the file");
  const Directions none = FullDirections(nullptr, rx);
  Require(rx.SigExtension == 0 || !none.problem.empty(), "continuations without SIGEXT.DAT are a problem");

  for (PatientNumberCheck check : {PatientNumberCheck::kRequired, PatientNumberCheck::kNone}) {
    const PatientLookup patient = ResolvePatient(*patIndex, *patients, rx.PatientNumber, check);
    if (patient.found && check == PatientNumberCheck::kRequired)
      Require(patient.patient.PatientNumber == rx.PatientNumber, "the patient number is checked");
  }
  return 0;
}
