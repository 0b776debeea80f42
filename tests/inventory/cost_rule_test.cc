// The unit-cost rule: value spread over quantity, 0.0005 added before the division, cut (never
// rounded) to four decimals, held in 32 bits.
#include "inventory/cost_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vrd {
namespace {

using Kind = CostRuleResult::Kind;

// Each row works the rule by hand. For the cut, 1.99988 + 0.0005 = 2.00038, halved is 1.00019,
// which gives 1.0001 where rounding would give 1.0002.
TEST(NewUnitCost, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    // The limit counts ten-thousandths: 214748.36425 + 0.0005 is cut to 2147483647 of them, the
    // largest signed 32-bit value, and 214748.36435 gives one more.
    double value, quantity;
    // Infinity counts as too large and only NaN as not a number; a zero quantity is reported as
    // such even when the value is zero too.
    Kind kind;
    // Compared only for kCost rows; the others carry 0 as a filler.
    double cost;
  } cases[] = {
      {"100 at 1.2345 counted as 100", 100 * double(1.2345f), 100, Kind::kCost, 1.2345},
      {"10 at 2.0 plus 10 received for 30.00", 10 * 2.0 + 30.0, 20, Kind::kCost, 2.5},
      {"nothing on hand counted as 1", 0, 1, Kind::kCost, 0.0005},
      {"0.0005 goes on the value, not the quotient", 0, 10, Kind::kCost, 0},
      {"cut, never rounded up", 1.99988, 2, Kind::kCost, 1.0001},
      {"receiving 0 adds the cost to the value", 10 * 2.0 + 5.0, 10, Kind::kCost, 2.5},
      {"100 at 1.2345 counted as 50", 100 * double(1.2345f), 50, Kind::kCost, 2.469},
      {"largest cost held in 32 bits", 214748.36425, 1, Kind::kCost, 214748.3647},
      {"one ten-thousandth more does not fit", 214748.36435, 1, Kind::kTooLarge, 0},
      {"a large stock counted down to one unit", 9999999.0 * 999.999, 1, Kind::kTooLarge, 0},
      {"negative beyond 32 bits", -300000.0, 1, Kind::kTooLarge, 0},
      {"an infinite value", inf, 3, Kind::kTooLarge, 0},
      {"a damaged unit cost", nan, 3, Kind::kNotANumber, 0},
      {"nothing to spread over", 12.5, 0, Kind::kNoQuantity, 0},
      {"nothing at all", 0, 0, Kind::kNoQuantity, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CostRuleResult r = NewUnitCost(c.value, c.quantity);
    EXPECT_EQ(r.kind, c.kind);
    if (c.kind == Kind::kCost) {
      // Exact equality, with no tolerance: the cut cost must be the very double that the
      // four-decimal literal gives.
      EXPECT_EQ(r.unitCost, c.cost);
      EXPECT_TRUE(std::isfinite(r.unitCost));
    }
  }
}

}  // namespace
}  // namespace vrd
