// The unit cost STOCKER works out after a count or a receipt, so that the value of the stock
// is carried over: the stock value spread over the new quantity, cut to four decimals.
#pragma once

namespace vrd {

struct CostRuleResult {
  enum class Kind {
    kCost,        // unitCost holds the new unit cost
    kNoQuantity,  // the quantity is 0: there is nothing to spread the value over
    kTooLarge,    // the cost in ten-thousandths does not fit 32 bits (or is infinite)
    kNotANumber,  // the stored values give no number (a damaged unit cost)
  };
  Kind kind = Kind::kCost;
  double unitCost = 0;
};

// u = (value + 0.0005) / quantity, in double precision; the new unit cost is floor(u * 10000)
// held as a signed 32-bit whole number, divided by 10000. Anything that cannot be held so is
// reported instead of given as a cost.
CostRuleResult NewUnitCost(double stockValue, double quantity);

}  // namespace vrd
