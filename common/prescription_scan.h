// Every prescription of PRESFILE.DAT in record order, for the usage log.
#pragma once

#include <cstdint>
#include <functional>

#include "common/prescription_records.h"
#include "host/files.h"

namespace vrd {

// Called with each record's number and the record; returns false to stop the scan.
using PrescriptionVisit = std::function<bool(int64_t recordNumber, const PrescriptionRecord& rx)>;

// Visits records 2 to NextFreeRecord - 1 (NextFreeRecord from the header, record 1), voided
// ones included: the caller decides what to skip. When the header promises records the file
// does not hold, the records it does hold are visited and the status then says how many were
// missing; a file without a header visits nothing and fails.
Status ScanPrescriptions(RecordFile& presFile, const PrescriptionVisit& visit);

}  // namespace vrd
