/*
 * Collects prescriptions, patients, doctors and direction texts in memory, then encodes them into
 * the bytes of the data files. The Add methods give out record numbers counting from 1, except
 * that prescriptions start at 2 because the header takes record 1. Prescriptions sharing a bucket
 * are linked as they are added, through buckets_ for the heads and tails_ for the ends. Once a
 * caller may have changed a link, linksMayBeEdited_ makes later additions walk the chain instead
 * of relying on tails_. Build leaves the builder unchanged, and WriteTo puts its result in a
 * folder.
 */
#include "tools/dataset/prescription_files_builder.h"

#include <stdexcept>

#include "common/prescription_lookup.h"
#include "common/text.h"

namespace vrd::dataset {

namespace {

template <typename Record, typename Encode>
std::string Concatenated(const std::vector<Record>& records, Encode encode) {
  std::string out;
  for (const Record& r : records) {
    const Bytes b = encode(r);
    out.append(b.begin(), b.end());
  }
  return out;
}

}  // namespace

// A head of 0 marks an empty bucket. All buckets exist from the start, so RXINDEX.DAT has its full
// length even with no prescriptions.
PrescriptionFilesBuilder::PrescriptionFilesBuilder() : buckets_(kRxBucketCount, 0), tails_(kRxBucketCount, 0) {}

int64_t PrescriptionFilesBuilder::AddPrescription(PrescriptionRecord rx) {
  // Taken before the push: with none stored the new record is 2, with three stored it is 5.
  const int64_t record = int64_t(prescriptions_.size()) + 2;
  // The record goes at the end of its chain, so a link carried over from a copied record must be
  // cleared.
  rx.NextInChain = 0;
  const size_t bucket = size_t(RxBucket(rx.RxNumber) - 1);
  int32_t& head = buckets_[bucket];
  if (head == 0) {
    head = int32_t(record);
  } else if (!linksMayBeEdited_) {
    // Every link so far was laid here: the chain ends at the bucket's last addition, and a
    // data set of a million prescriptions is built without walking chains.
    prescriptions_[size_t(tails_[bucket] - 2)].NextInChain = int32_t(record);
  } else {
    // The walk stops only at a link of 0, and a link to a record that does not exist throws
    // std::out_of_range from Prescription.
    int64_t n = head;
    while (Prescription(n).NextInChain != 0) n = Prescription(n).NextInChain;
    Prescription(n).NextInChain = int32_t(record);
  }
  tails_[bucket] = int32_t(record);
  prescriptions_.push_back(std::move(rx));
  return record;
}

int64_t PrescriptionFilesBuilder::AddVoided(PrescriptionRecord rx) {
  rx.Status = 'V';
  return AddPrescription(std::move(rx));
}

// The caller gets a reference through which NextInChain can be changed, so the tails are no longer
// relied on after this call. Adding another prescription may move the records, so the reference
// should not be kept across an addition.
PrescriptionRecord& PrescriptionFilesBuilder::Prescription(int64_t recordNumber) {
  linksMayBeEdited_ = true;
  if (recordNumber < 2 || recordNumber - 2 >= int64_t(prescriptions_.size()))
    throw std::out_of_range("no prescription record " + std::to_string(recordNumber));
  return prescriptions_[size_t(recordNumber - 2)];
}

int16_t PrescriptionFilesBuilder::AddPatient(int16_t patientNumber, std::string_view lastName,
                                             std::string_view firstName) {
  PatientRecord p;
  p.PatientNumber = patientNumber;
  p.LastName = PadRight(lastName, patient_field::LastName.width);
  p.FirstName = PadRight(firstName, patient_field::FirstName.width);
  const int16_t record = AddPatientRecord(p);
  SetPatientIndex(patientNumber, record);
  return record;
}

int16_t PrescriptionFilesBuilder::AddPatientRecord(const PatientRecord& patient) {
  patients_.push_back(patient);
  return int16_t(patients_.size());
}

void PrescriptionFilesBuilder::SetPatientIndex(int16_t patientNumber, int16_t patientRecordNumber) {
  if (patientNumber < 1) throw std::out_of_range("patient numbers start at 1");
  // Numbers skipped over get 0: setting patient 5 in an empty index makes five entries, the first
  // four 0. Setting a number again replaces its entry.
  if (patientIndex_.size() < size_t(patientNumber)) patientIndex_.resize(size_t(patientNumber), 0);
  patientIndex_[size_t(patientNumber - 1)] = patientRecordNumber;
}

int16_t PrescriptionFilesBuilder::AddDoctor(const DoctorRecord& doctor) {
  doctors_.push_back(doctor);
  return int16_t(doctors_.size());
}

DoctorRecord PrescriptionFilesBuilder::Doctor(std::string_view firstName, std::string_view lastName,
                                              std::string_view address1, std::string_view address2,
                                              std::string_view telephone, std::string_view registration) {
  DoctorRecord d;
  d.FirstName = PadRight(firstName, doctor_field::FirstName.width);
  d.LastName = PadRight(lastName, doctor_field::LastName.width);
  d.AddressLine1 = PadRight(address1, doctor_field::AddressLine1.width);
  d.AddressLine2 = PadRight(address2, doctor_field::AddressLine2.width);
  d.Telephone = PadRight(telephone, doctor_field::Telephone.width);
  d.RegistrationNumber = PadRight(registration, doctor_field::RegistrationNumber.width);
  return d;
}

void PrescriptionFilesBuilder::AddAbbreviation(std::string_view abbreviation, std::string_view expansion) {
  SigDescRecord r;
  namespace f = sig_desc_field;
  r.Abbreviation = PadRight(abbreviation, f::Abbreviation.width);
  // The length is that of the text before padding, 3 for "TAB", and is capped at the field's
  // width.
  r.AbbreviationLength = int16_t(std::min(abbreviation.size(), f::Abbreviation.width));
  r.Expansion = PadRight(expansion, f::Expansion.width);
  r.ExpansionLength = int16_t(std::min(expansion.size(), f::Expansion.width));
  AddSigDesc(r);
}

void PrescriptionFilesBuilder::AddSigDesc(const SigDescRecord& record) { sigDescs_.push_back(record); }

// Adds the pieces as consecutive records, each linked to the next, and returns the first one's
// number, or 0 when there are no pieces. With two records already stored, three pieces become 3, 4
// and 5, with 3 linked to 4 and 4 to 5.
int32_t PrescriptionFilesBuilder::AddSigExtensionChain(const std::vector<std::string>& pieces) {
  int32_t first = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    SigExtRecord r;
    r.SigText = PadRight(pieces[i], sig_ext_field::SigText.width);
    sigExts_.push_back(r);
    const int32_t record = int32_t(sigExts_.size());
    if (i == 0)
      first = record;
    else
      sigExts_[size_t(record - 2)].NextExtension = record;
  }
  return first;
}

void PrescriptionFilesBuilder::SetNextExtension(int32_t record, int32_t next) {
  sigExts_.at(size_t(record - 1)).NextExtension = next;
}

// Replacing a head can leave tails_ pointing into a different chain, so later additions have to
// walk.
void PrescriptionFilesBuilder::SetBucketHead(int bucket, int32_t firstInChain) {
  buckets_.at(size_t(bucket - 1)) = firstInChain;
  linksMayBeEdited_ = true;
}

DataFiles PrescriptionFilesBuilder::Build() const {
  DataFiles files;
  std::vector<RxIndexRecord> index(buckets_.size());
  for (size_t i = 0; i < buckets_.size(); ++i) index[i].FirstInChain = buckets_[i];
  files["RXINDEX.DAT"] = Concatenated(index, EncodeRxIndexRecord);

  PrescriptionHeader header;
  // Without an override this is the record after the last: three prescriptions fill 2 to 4, giving
  // 5, and none gives 2.
  header.NextFreeRecord = nextFreeOverride_ != 0 ? nextFreeOverride_ : int32_t(prescriptions_.size()) + 2;
  const Bytes h = EncodePrescriptionHeader(header);
  files["PRESFILE.DAT"] = std::string(h.begin(), h.end()) + Concatenated(prescriptions_, EncodePrescriptionRecord);

  std::vector<PatientIndexRecord> patientIndex(patientIndex_.size());
  for (size_t i = 0; i < patientIndex_.size(); ++i) patientIndex[i].PatientRecordNumber = patientIndex_[i];
  files["PATINDEX.DAT"] = Concatenated(patientIndex, EncodePatientIndexRecord);
  files["PATIENTS.DAT"] = Concatenated(patients_, EncodePatientRecord);
  files["DOCTORS.DAT"] = Concatenated(doctors_, EncodeDoctorRecord);
  files["SIGDESC.DAT"] = Concatenated(sigDescs_, EncodeSigDescRecord);
  files["SIGEXT.DAT"] = Concatenated(sigExts_, EncodeSigExtRecord);
  const Bytes l = EncodeLabelLayout(layout_);
  files["LABEL.DAT"] = std::string(l.begin(), l.end());
  return files;
}

Status PrescriptionFilesBuilder::WriteTo(HostPaths& paths, const std::string& hostFolder) const {
  Status s = paths.MakeFolders(hostFolder);
  for (const auto& [name, bytes] : Build()) {
    // After the first failure the remaining files are skipped and that failure is returned; files
    // already replaced stay replaced.
    if (s.ok()) s = paths.ReplaceWhole(hostFolder + "/" + name, bytes);
  }
  return s;
}

Status PrescriptionFilesBuilder::WriteTo(const std::string& hostFolder) const {
  PosixHostPaths paths;
  return WriteTo(paths, hostFolder);
}

PrescriptionRecord SamplePrescription(int32_t rxNumber) {
  PrescriptionRecord rx;
  rx.RxNumber = rxNumber;
  rx.PatientNumber = 1;
  rx.AuthorizedRefills = 2;
  rx.CurrentRefill = 1;
  rx.IssueDate = 261222;
  rx.ExpirationDate = 271222;
  rx.DrugName = PadRight("AMOXICILLIN", prescription_field::DrugName.width);
  rx.DrugNumber = 28;
  rx.Strength = PadRight("250MG", prescription_field::Strength.width);
  rx.UnitOfMeasure = "CAP";
  rx.UnitCost = 0.125f;
  rx.UnitsDispensed = 30;
  rx.MarkUpType = 'P';
  rx.MarkUp = 40;
  rx.IssuedPrice = 12.5f;
  rx.DoctorName = PadRight("JOHN SMITH", prescription_field::DoctorName.width);
  rx.DoctorNumber = 1;
  rx.PharmacistInitials = "ABC";
  rx.Sig = PadRight("TAB,PO,", prescription_field::Sig.width);
  rx.Mfg = "MFG";
  return rx;
}

// Both prescriptions carry the same number and so share a bucket: the voided one is record 2 at
// the head, and the live one is record 3, reached through its link. Their UnitsDispensed, 99
// against 30, tell them apart. The patient and doctor added here become record 1 of their files,
// matching the numbers in SamplePrescription, and the two abbreviations are those its Sig uses.
PrescriptionFilesBuilder SmallRxDataSet() {
  PrescriptionFilesBuilder files;
  PrescriptionRecord voided = SamplePrescription(12345);
  voided.UnitsDispensed = 99;
  files.AddVoided(voided);
  files.AddPrescription(SamplePrescription(12345));
  files.AddPatient(1, "DOE", "JANE");
  files.AddDoctor(
      PrescriptionFilesBuilder::Doctor("JOHN", "SMITH", "1 MAIN STREET", "SPRINGFIELD", "555-1234", "REG000001"));
  files.AddAbbreviation("TAB", "TAKE ONE TABLET");
  files.AddAbbreviation("PO", "BY MOUTH");
  files.SetLabelLayout(SampleLabelLayout());
  return files;
}

}  // namespace vrd::dataset
