#include "host/too_small_notice.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

// Every width from the shortest wording's (with three-digit sizes) up: the notice fits, and names both sizes.
TEST(TooSmallNotice, FitsEveryWidthAndNamesBothSizes) {
  auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
  for (int columns = 13; columns < 200; ++columns) {
    for (int rows : {1, 9, 24, 25, 100}) {
      const std::string notice = TooSmallNotice(columns, rows);
      EXPECT_LE(int(notice.size()), columns) << notice;
      EXPECT_TRUE(has(notice, "80 columns by 25 rows") || has(notice, "80 x 25") || has(notice, "80x25")) << notice;
      const std::string c = std::to_string(columns), r = std::to_string(rows);
      EXPECT_TRUE(has(notice, c + " x " + r) || has(notice, c + "x" + r)) << notice;
    }
  }
}

TEST(TooSmallNotice, LongestWordingThatFits) {
  const struct {
    int columns, rows;
    const char* notice;
  } cases[] = {
      {80, 24, "Please make this terminal at least 80 columns by 25 rows (it is 80 x 24 now)."},
      {76, 30, "Please make this terminal at least 80 x 25 (it is 76 x 30)."},
      {60, 20, "Please make this terminal at least 80 x 25 (it is 60 x 20)."},
      {40, 10, "Needs 80 x 25, is 40 x 10"},
      {20, 5, "need 80x25, is 20x5"},
      {12, 3, "80x25/12x3"},
      {5, 3, "80x25/5x3"},  // nothing shorter says both: the terminal cuts it
  };
  for (const auto& c : cases) EXPECT_EQ(TooSmallNotice(c.columns, c.rows), c.notice);
}

}  // namespace
}  // namespace vrd
