/*
 * Walks the prescription file in order and hands each decoded record to a callback, ending at the
 * header's count or the file's real length, whichever is smaller.
 */
#include "common/prescription_scan.h"

#include <algorithm>
#include <string>

namespace vrd {

Status ScanPrescriptions(RecordFile& presFile, const PrescriptionVisit& visit) {
  Bytes raw;
  if (!presFile.Read(1, &raw).ok()) return Status::NotFound("PRESFILE.DAT holds no header record");
  const int64_t promisedLast = int64_t(DecodePrescriptionHeader(raw).NextFreeRecord) - 1;
  int64_t records = 0;
  Status s = presFile.Count(&records);
  if (!s.ok()) return s;
  // With 50 promised and 40 held, visits 2 to 40, then reports the shortfall below.
  const int64_t last = std::min(promisedLast, records);
  for (int64_t n = 2; n <= last; ++n) {
    s = presFile.Read(n, &raw);
    if (!s.ok()) return s;
    // A stop by the caller is a success, even if the file is short.
    if (!visit(n, DecodePrescriptionRecord(raw))) return Status::Ok();
  }
  if (promisedLast > records)
    return Status::NotFound("PRESFILE.DAT ends at record " + std::to_string(records) + " but its header counts " +
                            std::to_string(promisedLast));
  return Status::Ok();
}

}  // namespace vrd
