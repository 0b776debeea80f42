/*
 * Turns a visit to a drug into one journal event. The subject identifies the drug, the actions
 * follow in the order they were made, and the stock values before and after close the event.
 * Nothing is kept between calls.
 */
#include "inventory/stock_journal.h"

namespace vrd {

namespace {

JsonObject StockValues(const DrugRecord& d) {
  JsonObject values;
  values.Number("on_hand", d.QuantityOnHand).Single("unit_cost", d.UnitCost);
  return values;
}

}  // namespace

StockAction CountAction(const DrugRecord& after) { return StockAction{"count", after.QuantityOnHand}; }

StockAction ReceiptAction(const DrugRecord& before, const DrugRecord& after) {
  // Both quantities are widened first, so the subtraction is done in 64 bits: 40 before and 100
  // after give a receipt of 60.
  return StockAction{"receipt", int64_t(after.QuantityOnHand) - int64_t(before.QuantityOnHand)};
}

JsonObject StockSubject(int16_t recordNumber, const DrugRecord& drug) {
  JsonObject subject;
  subject.Number("drug", recordNumber).DataText("name", drug.DrugName);
  return subject;
}

AuditEvent StockSaveEvent(int16_t recordNumber, const DrugRecord& before, const DrugRecord& after,
                          const std::vector<StockAction>& actions) {
  AuditEvent event{kStockSaveKind, StockSubject(recordNumber, before)};
  std::vector<JsonObject> done;
  for (const StockAction& a : actions) {
    JsonObject one;
    one.Text("action", a.action).Number("quantity", a.quantity);
    done.push_back(one);
  }
  event.fields.Objects("actions", done).Object("before", StockValues(before)).Object("after", StockValues(after));
  return event;
}

}  // namespace vrd
