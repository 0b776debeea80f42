// Reaching the prescription-side records: a prescription by its R/X number through the
// 100-bucket index and its chains, the patient through the patient index, the doctor with the
// name check, the full directions through their continuation chain, the abbreviation table
// and the label layout. All of it only reads. Links are followed with bounds: a record number
// beyond its file, or a chain that comes back on itself, ends the walk with a problem text for
// the screen, never a hang.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/prescription_records.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// The RXINDEX.DAT bucket of an R/X number: n - 100 * floor(n / 100) + 1, from 1 to 100
// (-5 is bucket 96).
// Inline: a check of the whole file works it out for every one of a million records.
inline int RxBucket(int32_t rxNumber) {
  // Floor division, so that a negative number still lands in 1..100.
  const int64_t n = rxNumber;
  const int64_t floorQuotient = n / 100 - ((n % 100 != 0 && n < 0) ? 1 : 0);
  return int(n - 100 * floorQuotient + 1);
}

struct RxLookup {
  bool found = false;
  int64_t recordNumber = 0;  // PRESFILE.DAT record of the prescription found
  PrescriptionRecord prescription;
  std::string problem;  // why bad data ended the search early; empty when the chain was sound
};

// The first prescription along the bucket's chain with this number and a blank Status; a
// voided record with the same number does not stop the search.
RxLookup LookupRx(RecordFile& rxIndex, RecordFile& presFile, int32_t rxNumber);

// RXCOPY requires the patient record to carry the prescription's patient number; DISPLOG
// takes the record as read.
enum class PatientNumberCheck { kRequired, kNone };

struct PatientLookup {
  bool found = false;
  PatientRecord patient;
  std::string problem;  // set when a record number led outside its file
};

PatientLookup ResolvePatient(RecordFile& patientIndex, RecordFile& patients, int16_t patientNumber,
                             PatientNumberCheck check);
// Opens PATINDEX.DAT and PATIENTS.DAT for this one resolution.
PatientLookup ResolvePatient(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx,
                             PatientNumberCheck check);

// The doctor name check: the record's trimmed FirstName, a blank and its LastName as stored,
// against the prescription's trimmed DoctorName, over as many characters as the shorter of
// the two trimmed names has; case matters, and an empty name matches.
bool DoctorNameMatches(const DoctorRecord& doctor, std::string_view prescriptionDoctorName);
// AddressLine1, AddressLine2 and Telephone become "UNKNOWN", for this run only.
void MarkDoctorUnknown(DoctorRecord& doctor);

struct DoctorLookup {
  bool recordRead = false;  // false: DoctorNumber is 0 or lies outside DOCTORS.DAT
  bool nameMatched = false;
  // After the name check. A record that cannot be read stands as a doctor named UNKNOWN, with
  // no given name or registration number and UNKNOWN address and telephone.
  DoctorRecord doctor;
  std::string problem;
};

DoctorLookup ResolveDoctor(RecordFile* doctors, const PrescriptionRecord& rx);
// Opens DOCTORS.DAT for this one resolution.
DoctorLookup ResolveDoctor(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx);

struct Directions {
  std::string text;     // Sig as stored, each continuation's 28 characters as stored, trimmed
  std::string problem;  // set when the continuation chain was cut short by bad data
};

// sigExt may be null (SIGEXT.DAT could not be opened); a continuation is then a problem.
Directions FullDirections(RecordFile* sigExt, const PrescriptionRecord& rx);
// Opens SIGEXT.DAT when the prescription has continuations.
Directions FullDirections(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx);

// SIGDESC.DAT records 1 to 70 in record order (entry k - 1 is record k). A shorter file gives
// a shorter table; a file that cannot be opened gives an empty one and the status says why.
using SigTable = std::vector<SigDescRecord>;
Status LoadSigTable(FileSystem& fs, const DataFileCatalogue& catalogue, SigTable* table);

// Record 1 of LABEL.DAT.
Status LoadLabelLayout(FileSystem& fs, const DataFileCatalogue& catalogue, LabelLayout* layout);

}  // namespace vrd
