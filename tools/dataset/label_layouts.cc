/*
 * Holds three fixed layouts, each built by one chain of calls on a temporary LabelLayoutBuilder.
 * The bounds are checked when the function runs, so an edit that pushes an item off the label
 * throws at the first call. Overlap between items is not checked and has to be worked out by hand
 * from column and length.
 */
#include "tools/dataset/label_layouts.h"

#include "tools/dataset/label_layout_builder.h"

namespace vrd::dataset {

using enum LabelItem;

LabelLayout EmptySetLabelLayout() {
  // layout() refers into the temporary builder; returning by value copies the layout before the
  // builder is destroyed.
  return LabelLayoutBuilder(6, 40)
      .Place(kRxNumber, 1, 1, 6)
      .Place(kIssueDate, 1, 31, 8)
      .Place(kPatientName, 2, 1, 36)
      .Place(kDrugName, 3, 1, 25)
      .Place(kQuantity, 3, 28, 8)
      .Directions(4, 1, 39, 2)
      .Place(kDoctorName, 6, 1, 25)
      .Place(kRefillsRemaining, 6, 28, 13)
      .layout();
}

LabelLayout SampleLabelLayout() {
  return LabelLayoutBuilder(5, 40)
      .Place(kRxNumber, 1, 1, 6)
      .Place(kIssueDate, 1, 10, 8)
      .Place(kPatientName, 1, 20, 21)
      .Place(kDrugName, 2, 1, 15)
      .Place(kStrength, 2, 17, 8)
      .Place(kQuantity, 2, 27, 8)
      .Directions(3, 1, 30, 1)
      .Place(kLabelCodes, 3, 32, 9)
      .Place(kDoctorName, 4, 1, 20)
      .Place(kPrice, 4, 22, 7)
      .Place(kPharmacistInitials, 4, 30, 3)
      .Place(kAuthorizedRefills, 4, 34, 3)
      .Place(kAddressLine1, 5, 1, 30)
      .Place(kTelephone, 5, 32, 9)
      .layout();
}

LabelLayout DemoLabelLayout() {
  return LabelLayoutBuilder(8, 42)
      .Place(kRxNumber, 1, 1, 6)
      .Place(kIssueDate, 1, 35, 8)
      .Place(kMfg, 1, 10, 3)
      .Place(kPatientName, 2, 1, 36)
      .Place(kDrugName, 3, 1, 25)
      .Place(kStrength, 3, 27, 8)
      .Directions(4, 1, 40, 3)
      .Place(kQuantity, 7, 1, 8)
      .Place(kRefillsRemaining, 7, 11, 20)
      .Place(kPrice, 7, 35, 7)
      .Place(kDoctorName, 8, 1, 25)
      .Place(kPharmacistInitials, 8, 28, 3)
      .Place(kLabelCodes, 8, 33, 10)
      .layout();
}

}  // namespace vrd::dataset
