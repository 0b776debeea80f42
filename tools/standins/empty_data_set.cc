#include "tools/standins/empty_data_set.h"

#include "common/drug_record.h"
#include "common/prescription_records.h"

namespace vrd {

namespace {

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A label of six lines of 40 characters: R/X number and date, patient, drug and quantity,
// two direction lines, doctor and refills.
std::string BasicLabelLayout() {
  LabelLayout l;
  l.LinesPerLabel = 6;
  l.LabelWidth = 40;
  l.RxNumber[0] = {1, 1, 6};
  l.IssueDate[0] = {1, 31, 8};
  l.PatientName[0] = {2, 1, 36};
  l.DrugName[0] = {3, 1, 25};
  l.Quantity[0] = {3, 28, 8};
  l.SigFirstLine = 4;
  l.SigColumn = 1;
  l.SigWidth = 39;
  l.SigLineCount = 2;
  l.DoctorName[0] = {6, 1, 25};
  l.RefillsRemaining = {6, 28, 13};
  return AsString(EncodeLabelLayout(l));
}

}  // namespace

std::vector<DataFileImage> EmptyDataSet() {
  std::vector<DataFileImage> files;
  files.push_back({"DRUGS.DAT", std::string(kDrugRecordLength * (kFirstDrugRecord - 1), '\0')});
  files.push_back({"RXINDEX.DAT", std::string(kRxIndexRecordLength * kRxBucketCount, '\0')});
  PrescriptionHeader header;
  header.NextFreeRecord = 2;  // no prescriptions yet
  files.push_back({"PRESFILE.DAT", AsString(EncodePrescriptionHeader(header))});
  // Abbreviations and expansions blank, their lengths 0.
  SigDescRecord unused;
  std::string sig;
  for (int i = 0; i < kSigTableSize; ++i) sig += AsString(EncodeSigDescRecord(unused));
  files.push_back({"SIGDESC.DAT", sig});
  files.push_back({"LABEL.DAT", BasicLabelLayout()});
  for (const char* name : {"DOCTORS.DAT", "PATIENTS.DAT", "PATINDEX.DAT", "SIGEXT.DAT", "TRANFILE.DAT"})
    files.push_back({name, ""});
  return files;
}

}  // namespace vrd
