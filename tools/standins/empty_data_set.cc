/*
 * Builds in memory the names and bytes of ten data files and writes nothing to disk. Fixed-length
 * records come from the suite's own lengths and encoders, so the images follow the layouts the
 * other programs read.
 */
#include "tools/standins/empty_data_set.h"

#include "common/drug_record.h"
#include "common/prescription_records.h"
#include "tools/dataset/label_layouts.h"

namespace vrd {

namespace {

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

std::vector<DataFileImage> EmptyDataSet() {
  std::vector<DataFileImage> files;
  // Records count from 1, so this makes zero bytes for every record before kFirstDrugRecord and
  // the file ends where the first drug will go.
  files.push_back({"DRUGS.DAT", std::string(kDrugRecordLength * (kFirstDrugRecord - 1), '\0')});
  files.push_back({"RXINDEX.DAT", std::string(kRxIndexRecordLength * kRxBucketCount, '\0')});
  PrescriptionHeader header;
  // Record 1 is the header; a scan up to NextFreeRecord - 1 = 1 therefore meets no prescription.
  header.NextFreeRecord = 2;  // no prescriptions yet
  files.push_back({"PRESFILE.DAT", AsString(EncodePrescriptionHeader(header))});
  // Abbreviations and expansions blank, their lengths 0.
  SigDescRecord unused;
  std::string sig;
  for (int i = 0; i < kSigTableSize; ++i) sig += AsString(EncodeSigDescRecord(unused));
  files.push_back({"SIGDESC.DAT", sig});
  files.push_back({"LABEL.DAT", AsString(EncodeLabelLayout(dataset::EmptySetLabelLayout()))});
  for (const char* name : {"DOCTORS.DAT", "PATIENTS.DAT", "PATINDEX.DAT", "SIGEXT.DAT", "TRANFILE.DAT"})
    files.push_back({name, ""});
  return files;
}

}  // namespace vrd
