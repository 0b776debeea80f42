#include "inventory/cost_rule.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vrd {

CostRuleResult NewUnitCost(double stockValue, double quantity) {
  using Kind = CostRuleResult::Kind;
  if (quantity == 0) return {Kind::kNoQuantity, 0};
  // The 0.0005 goes onto the value before the division, not onto the quotient.
  const double u = (stockValue + 0.0005) / quantity;
  const double tenThousandths = std::floor(u * 10000);
  if (std::isnan(tenThousandths)) return {Kind::kNotANumber, 0};
  if (tenThousandths > double(std::numeric_limits<int32_t>::max()) ||
      tenThousandths < double(std::numeric_limits<int32_t>::min()))
    return {Kind::kTooLarge, 0};
  return {Kind::kCost, double(int32_t(tenThousandths)) / 10000};
}

}  // namespace vrd
