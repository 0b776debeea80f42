/*
 * Checks that LabelLayoutBuilder turns chained Place and Directions calls into the right
 * LabelLayout fields, and that it throws std::invalid_argument for whatever does not fit the
 * label. Lines, columns and copies count from 1, and a place must end on the label as well as
 * start there.
 */
#include "tools/dataset/label_layout_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vrd::dataset {
namespace {

using enum LabelItem;

// Each item lands in its own field of the record, on the copy asked for; the bytes are then
// the record codec's (checked against hand-placed bytes in its own tests).
TEST(LabelLayoutBuilder, EachItemGoesToItsFieldAndCopy) {
  // Place takes line, column, width and copy; the copy defaults to 1 and is stored at index copy -
  // 1, so copy 3 of kRxNumber is RxNumber[2].
  const LabelLayout l = LabelLayoutBuilder(8, 60)
                            .Place(kRxNumber, 1, 1, 6, 3)
                            .Place(kIssueDate, 1, 10, 8, 2)
                            .Place(kPatientName, 2, 1, 30)
                            .Place(kAuthorizedRefills, 3, 1, 3)
                            .Place(kCurrentRefill, 3, 5, 3)
                            .Place(kRefillsRemaining, 3, 9, 20)
                            .Place(kRegistrationNumber, 4, 1, 9)
                            .Place(kAddressLine1, 5, 1, 30)
                            .Place(kTelephone, 6, 1, 14)
                            .Place(kLabelCodes, 6, 20, 10)
                            .Place(kMfg, 7, 1, 3, 2)
                            .Directions(7, 10, 40, 2)
                            .layout();
  EXPECT_EQ(l.LinesPerLabel, 8);
  EXPECT_EQ(l.LabelWidth, 60);
  EXPECT_EQ(l.RxNumber[2], (LabelPlace{1, 1, 6}));
  // A copy that was not placed keeps the default LabelPlace.
  EXPECT_EQ(l.RxNumber[0], LabelPlace{});
  EXPECT_EQ(l.IssueDate[1], (LabelPlace{1, 10, 8}));
  EXPECT_EQ(l.PatientName[0], (LabelPlace{2, 1, 30}));
  EXPECT_EQ(l.AuthorizedRefills, (LabelPlace{3, 1, 3}));
  EXPECT_EQ(l.CurrentRefill, (LabelPlace{3, 5, 3}));
  EXPECT_EQ(l.RefillsRemaining, (LabelPlace{3, 9, 20}));
  EXPECT_EQ(l.RegistrationNumber, (LabelPlace{4, 1, 9}));
  EXPECT_EQ(l.AddressLine1, (LabelPlace{5, 1, 30}));
  EXPECT_EQ(l.Telephone, (LabelPlace{6, 1, 14}));
  EXPECT_EQ(l.LabelCodes, (LabelPlace{6, 20, 10}));
  EXPECT_EQ(l.Mfg[1], (LabelPlace{7, 1, 3}));
  EXPECT_EQ(l.SigFirstLine, 7);
  EXPECT_EQ(l.SigColumn, 10);
  EXPECT_EQ(l.SigWidth, 40);
  EXPECT_EQ(l.SigLineCount, 2);
}

TEST(LabelLayoutBuilder, APlaceOffTheLabelOrACopyTheItemLacksIsRefused) {
  // One builder serves all the refusals, so the valid calls at the end also show that it still
  // works after throwing.
  LabelLayoutBuilder b(4, 40);
  EXPECT_THROW(b.Place(kRxNumber, 0, 1, 6), std::invalid_argument);
  EXPECT_THROW(b.Place(kRxNumber, 5, 1, 6), std::invalid_argument);
  EXPECT_THROW(b.Place(kRxNumber, 1, 0, 6), std::invalid_argument);
  EXPECT_THROW(b.Place(kRxNumber, 1, 36, 6), std::invalid_argument);  // to column 41
  EXPECT_THROW(b.Place(kRxNumber, 1, 1, 0), std::invalid_argument);
  // Copies are limited by item: kRxNumber took copy 3 in the test above but refuses 4, while
  // kTelephone refuses 2.
  EXPECT_THROW(b.Place(kRxNumber, 1, 1, 6, 4), std::invalid_argument);
  EXPECT_THROW(b.Place(kTelephone, 1, 1, 6, 2), std::invalid_argument);
  EXPECT_THROW(b.Directions(3, 1, 40, 3), std::invalid_argument);  // to line 5
  // From column 2, a width of 40 ends at column 41, one past the edge.
  EXPECT_THROW(b.Directions(1, 2, 40, 1), std::invalid_argument);
  EXPECT_THROW(LabelLayoutBuilder(0, 40), std::invalid_argument);
  b.Place(kRxNumber, 4, 35, 6).Directions(2, 1, 40, 3);  // the last line and column still fit
  EXPECT_EQ(b.layout().RxNumber[0], (LabelPlace{4, 35, 6}));
}

}  // namespace
}  // namespace vrd::dataset
