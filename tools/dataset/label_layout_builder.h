// LABEL.DAT's layout written as what goes where: each item at its line and column for its
// length, on copy 1 to 3 where the item has copies, and the directions' block. A place that
// would lie off the label is refused at once, so that no data set the suite makes ships a
// layout vrd-check would find fault with.
#pragma once

#include "common/prescription_records.h"

namespace vrd::dataset {

// What a place on the label shows.
enum class LabelItem {
  kRxNumber,
  kAuthorizedRefills,
  kCurrentRefill,
  kPatientName,
  kDoctorName,
  kDrugName,
  kStrength,
  kPrice,
  kQuantity,  // quantity and unit
  kIssueDate,
  kPharmacistInitials,
  kRefillsRemaining,
  kRegistrationNumber,
  kAddressLine1,
  kMfg,
  kTelephone,
  kLabelCodes,
};

class LabelLayoutBuilder final {
 public:
  LabelLayoutBuilder(int linesPerLabel, int labelWidth);

  // The item from (line, column) for length characters, on the given copy (1 to 3; an item
  // with one place takes only copy 1). Throws std::invalid_argument for a place off the label
  // or a copy the item does not have.
  LabelLayoutBuilder& Place(LabelItem item, int line, int column, int length, int copy = 1);
  // The directions: lineCount lines from firstLine, each from column for width characters.
  LabelLayoutBuilder& Directions(int firstLine, int column, int width, int lineCount);

  const LabelLayout& layout() const { return layout_; }

 private:
  void RequireOnLabel(int line, int column, int length, const char* what) const;

  LabelLayout layout_;
};

}  // namespace vrd::dataset
