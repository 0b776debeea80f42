#include "datacheck/record_bits.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrd::check {
namespace {

// The bits either side of each word's edge and the last bit of a part-filled word, listed in
// order, and none of those the other set holds.
TEST(RecordBits, ForEachNotInListsEveryBitSetHereAndClearThereInOrder) {
  RecordBits here(130), there(130);
  for (size_t n : {0, 1, 63, 64, 65, 127, 128, 129}) here.Set(n);
  for (size_t n : {1, 64, 100}) there.Set(n);
  std::vector<size_t> listed;
  here.ForEachNotIn(there, [&](size_t n) { listed.push_back(n); });
  EXPECT_EQ(listed, (std::vector<size_t>{0, 63, 65, 127, 128, 129}));
  EXPECT_TRUE(here[129]);
  EXPECT_FALSE(here[100]);
}

}  // namespace
}  // namespace vrd::check
