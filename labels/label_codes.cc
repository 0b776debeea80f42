/*
 * Fetches one drug's label codes through a read-only file object that lives only for the call.
 */
#include "labels/label_codes.h"

#include "common/drug_file.h"

namespace vrd {

LabelCodesRead ReadLabelCodes(FileSystem& fs, const DataFileCatalogue& catalogue, int16_t drugNumber) {
  LabelCodesRead result;
  std::unique_ptr<RecordFile> drugs;
  DrugRecord drug;
  Status s = OpenRecordFile(fs, catalogue.PathOf("DRUGS.DAT"), OpenMode::kReadOnly, kDrugRecordLength, &drugs);
  if (s.ok()) s = ReadDrug(*drugs, drugNumber, &drug);
  // A failed open and a failed read both end here, with the codes still all 0.
  if (!s.ok()) {
    result.problem = "Drug record " + std::to_string(drugNumber) + " not found in DRUGS.DAT";
    return result;
  }
  result.codes = drug.LabelCodes;
  return result;
}

}  // namespace vrd
