#include "inventory/inventory_actions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/field_editor.h"
#include "common/mask_format.h"
#include "common/number_text.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "inventory/cost_rule.h"
#include "inventory/screen_places.h"

namespace vrd {

using namespace stocker;

namespace {

constexpr const char* kQuantityMask = "#######";
constexpr const char* kCostMask = "####.###";
constexpr const char* kUnitCostMask = "###.###";
constexpr int64_t kMostOnHand = 9999999;

// Why a new unit cost could not be kept, as the user is told it.
std::string CostProblem(CostRuleResult::Kind kind) {
  switch (kind) {
    case CostRuleResult::Kind::kNoQuantity:
      return "Nothing is on hand: the Quantity Received must be above 0 - Press any Key";
    case CostRuleResult::Kind::kTooLarge:
      return "New Unit Cost would be over 214748.3647 and cannot be kept - Press any Key";
    case CostRuleResult::Kind::kNotANumber:
    case CostRuleResult::Kind::kCost: break;
  }
  return "The stored Unit Cost is damaged: count the stock as 0 first - Press any Key";
}

// The old stock value: quantity on hand times unit cost, in double precision.
double StockValue(const DrugRecord& d) { return double(d.QuantityOnHand) * double(d.UnitCost); }

// The new values over the drug screen's own: the quantity in the input colours, the unit cost
// (as worked out, before it is stored as a single) in the normal colours.
void ShowNewValues(Program& p, const std::string& quantityText, double unitCost) {
  UseInputColors(p);
  WriteAt(p, kDrugQuantityOnHandAt, quantityText);
  UseNormalColors(p);
  WriteAt(p, kDrugUnitCostAt, Masked(kUnitCostMask, unitCost));
}

// The keyed cost, read as the mask shows it, so that the cost used is the cost shown. A cost
// too wide for the mask is read as keyed: it is out of range either way.
double ReceivedCost(const std::string& keyed) {
  const std::string shown = FormatMask(kCostMask, keyed);
  return shown.find('*') != std::string::npos ? ValueOfText(keyed) : ValueOfText(shown);
}

// The receipt's quantity, keyed until it is a whole number the stock can take that leaves something
// on hand; then shown in the input colours.
int KeyQuantityReceived(Program& p, const DrugRecord& d) {
  for (;;) {
    WriteAt(p, kQuantityReceivedPromptAt, "Enter Quantity Received ");
    std::string text = Masked(kQuantityMask, 0);
    if (EditField(p, kQuantityReceivedAt, KindWholeNumber, text, 7) != ResultAccepted) continue;
    const int received = RoundToInt32(ValueOfText(text));
    const int64_t total = int64_t(d.QuantityOnHand) + received;
    if (received < 0 || total > kMostOnHand) {
      ShowMessageAndWait(p, kReceiptMessageRow, "Quantity Received Range is 0 to 9999999 - Press any Key", 57);
      continue;
    }
    // Nothing on hand and nothing received leaves no quantity to spread the cost over.
    if (total == 0) {
      ShowMessageAndWait(p, kReceiptMessageRow, CostProblem(CostRuleResult::Kind::kNoQuantity));
      continue;
    }
    UseInputColors(p);
    WriteAt(p, kQuantityReceivedAt, FormatMask(kQuantityMask, text));
    UseNormalColors(p);
    return received;
  }
}

// The receipt's cost, keyed until it lies within 0.001 to 9999.999; then shown in the input colours.
// False when Up asks for the quantity again.
bool KeyReceivedCost(Program& p, double* cost) {
  for (;;) {
    WriteAt(p, kCostReceivedPromptAt, "Enter Cost of Quantity Received          ");
    std::string costText = Masked(kCostMask, 0);
    const FieldResult r = EditField(p, kCostReceivedAt, KindDecimal, costText, 8);
    if (r == ResultUp) return false;
    if (r != ResultAccepted) continue;
    *cost = ReceivedCost(costText);
    if (*cost < 0.001) {
      ShowMessageAndWait(p, kReceiptMessageRow, "Cost of Quantity received must be greater than zero - Press any Key",
                         68);
      continue;
    }
    if (*cost > 9999.999) {
      ShowMessageAndWait(p, kReceiptMessageRow, "Cost of Quantity received must be less than 9999.999 - Press any Key",
                         69);
      continue;
    }
    UseInputColors(p);
    WriteAt(p, kCostReceivedAt, FormatMask(kCostMask, costText));
    UseNormalColors(p);
    return true;
  }
}

// The receipt on the record in memory: the stock grows by what was received, and the new unit
// cost spreads the old stock's value and the cost paid over all of it.
ActionEnd BookReceipt(Program& p, DrugRecord& d, int received, double cost) {
  const int32_t total = d.QuantityOnHand + received;
  const CostRuleResult rule = NewUnitCost(StockValue(d) + cost, double(total));
  if (rule.kind != CostRuleResult::Kind::kCost) {
    // The receipt cannot be booked on this record; the menu lets the user count instead.
    ShowMessageAndWait(p, kReceiptMessageRow, CostProblem(rule.kind));
    return ActionEnd::kAbandoned;
  }
  d.QuantityOnHand = total;
  d.UnitCost = float(rule.unitCost);
  ShowNewValues(p, Masked(kQuantityMask, int(total)), rule.unitCost);
  return ActionEnd::kDone;
}

}  // namespace

ActionEnd EnterCurrentInventory(Program& p, DrugRecord& d) {
  for (;;) {
    std::string text = Masked(kQuantityMask, int(d.QuantityOnHand));
    if (EditField(p, kDrugQuantityOnHandAt, KindWholeNumber, text, 7) != ResultAccepted) continue;
    const std::string shown = FormatMask(kQuantityMask, text);
    const int q = RoundToInt32(ValueOfText(shown));
    if (q < 0) {
      ShowMessageAndWait(p, kCountMessageRow, "Quantity On Hand Range is 0 to 9999999 - Press any Key", 56);
      continue;
    }
    double unitCost = 0;
    if (q != 0) {
      const CostRuleResult rule = NewUnitCost(StockValue(d), double(q));
      if (rule.kind != CostRuleResult::Kind::kCost) {
        ShowMessageAndWait(p, kCountMessageRow, CostProblem(rule.kind));
        continue;
      }
      unitCost = rule.unitCost;
    }
    d.QuantityOnHand = q;
    d.UnitCost = float(unitCost);
    ShowNewValues(p, shown, unitCost);
    return ActionEnd::kDone;
  }
}

ActionEnd EnterReceivedInventory(Program& p, DrugRecord& d) {
  // A stock outside 0 to 9999999 (a damaged record) would refuse every quantity and hold the
  // user in the receipt; a count puts it right first.
  if (d.QuantityOnHand < 0 || d.QuantityOnHand > kMostOnHand) {
    ShowMessageAndWait(p, kReceiptMessageRow,
                       "Quantity On Hand is out of range: count the stock first - Press any Key");
    return ActionEnd::kAbandoned;
  }
  int received = 0;
  double cost = 0;
  do {
    received = KeyQuantityReceived(p, d);
  } while (!KeyReceivedCost(p, &cost));
  return BookReceipt(p, d, received, cost);
}

}  // namespace vrd
