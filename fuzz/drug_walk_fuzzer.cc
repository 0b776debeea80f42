// The name search over an arbitrary DRUGS.DAT: the walk through the letter index and the name
// chains ends, lists only drug records of the file whose names begin with the text, reads each
// record at most once, and a drug read and written back leaves the file byte for byte as it was.
// Input: the search text, the marker, the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/drug_file.h"
#include "fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  const std::vector<std::string> pieces = SplitInput(data, size, 2);
  const std::string text = pieces[0].substr(0, kDrugNameWidth);
  MemoryFile* file = nullptr;
  std::unique_ptr<RecordFile> drugs = MemoryRecordFile(pieces[1], kDrugRecordLength, &file);
  const int64_t records = int64_t(pieces[1].size() / kDrugRecordLength);

  const DrugSearch search = FindDrugs(*drugs, text);
  Require(search.list.count() <= kMostPicks, "the pick list holds at most 89 drugs");
  Require(search.recordsRead <= std::max<int64_t>(records - kFirstDrugRecord + 1, 0), "each record read once");
  Require(!search.notFound || search.list.entries.empty(), "not found lists nothing");
  for (const DrugPickEntry& entry : search.list.entries) {
    Require(entry.RecordNumber >= kFirstDrugRecord && entry.RecordNumber <= records, "a listed drug lies in the file");
    Require(entry.DrugName.compare(0, text.size(), text) == 0, "a listed name begins with the text");
    DrugRecord drug;
    Require(ReadDrug(*drugs, entry.RecordNumber, &drug).ok(), "a listed drug can be read");
    Require(WriteDrug(*drugs, entry.RecordNumber, drug).ok(), "a listed drug can be written back");
  }
  Require(file->bytes() == pieces[1], "reading and writing back changes no byte");

  // A write at a number that is not a drug record of the file is refused and changes nothing.
  for (int n : {0, 1, kFirstDrugRecord - 1, int(records) + 1, -1, 32767}) {
    if (n >= kFirstDrugRecord && n <= records) continue;
    Require(!WriteDrug(*drugs, n, DrugRecord{}).ok(), "a write outside the drug records is refused");
  }
  Require(file->bytes() == pieces[1], "a refused write changes no byte");
  return 0;
}
