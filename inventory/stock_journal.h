// What STOCKER writes in the audit journal for a save: the drug (record number and name), each
// count or receipt made on it with the quantity keyed, and the quantity on hand and unit cost
// before and after.
#pragma once

#include <cstdint>
#include <vector>

#include "common/drug_record.h"
#include "common/journal_append.h"

namespace vrd {

inline constexpr const char* kStockSaveKind = "stock.save";

// One action of a visit: a count ("count", the quantity counted) or a receipt ("receipt", the
// quantity received).
struct StockAction {
  const char* action = "count";
  int64_t quantity = 0;
};

// The action that took the record from before to after.
StockAction CountAction(const DrugRecord& after);
StockAction ReceiptAction(const DrugRecord& before, const DrugRecord& after);

// The drug a line concerns: "drug" (its record number) and "name".
JsonObject StockSubject(int16_t recordNumber, const DrugRecord& drug);

AuditEvent StockSaveEvent(int16_t recordNumber, const DrugRecord& before, const DrugRecord& after,
                          const std::vector<StockAction>& actions);

}  // namespace vrd
