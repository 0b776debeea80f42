/*
 * Fills in a LabelLayout one place at a time and throws std::invalid_argument for anything that
 * would fall outside the label. The constructor fixes the label's size, and each later call is
 * checked against it before it stores anything, so a refused call leaves the layout as it was.
 * Place turns an item into the layout member that holds it through two lookups, one for items with
 * copies and one for items with a single place.
 */
#include "tools/dataset/label_layout_builder.h"

#include <stdexcept>
#include <string>

namespace vrd::dataset {

namespace {

// Returns null for an item with a single place, which sends Place on to SinglePlaceOf. Each
// LabelItem is named in just one of the two switches, so a new item needs a case in one of them or
// Place refuses it.
LabelPlaces* CopiesOf(LabelLayout& l, LabelItem item) {
  switch (item) {
    case LabelItem::kRxNumber: return &l.RxNumber;
    case LabelItem::kPatientName: return &l.PatientName;
    case LabelItem::kDoctorName: return &l.DoctorName;
    case LabelItem::kDrugName: return &l.DrugName;
    case LabelItem::kStrength: return &l.Strength;
    case LabelItem::kPrice: return &l.Price;
    case LabelItem::kQuantity: return &l.Quantity;
    case LabelItem::kIssueDate: return &l.IssueDate;
    case LabelItem::kPharmacistInitials: return &l.PharmacistInitials;
    case LabelItem::kMfg: return &l.Mfg;
    default: return nullptr;
  }
}

LabelPlace* SinglePlaceOf(LabelLayout& l, LabelItem item) {
  switch (item) {
    case LabelItem::kAuthorizedRefills: return &l.AuthorizedRefills;
    case LabelItem::kCurrentRefill: return &l.CurrentRefill;
    case LabelItem::kRefillsRemaining: return &l.RefillsRemaining;
    case LabelItem::kRegistrationNumber: return &l.RegistrationNumber;
    case LabelItem::kAddressLine1: return &l.AddressLine1;
    case LabelItem::kTelephone: return &l.Telephone;
    case LabelItem::kLabelCodes: return &l.LabelCodes;
    default: return nullptr;
  }
}

}  // namespace

LabelLayoutBuilder::LabelLayoutBuilder(int linesPerLabel, int labelWidth) {
  if (linesPerLabel < 1 || labelWidth < 1) throw std::invalid_argument("a label needs a line and a column");
  layout_.LinesPerLabel = int16_t(linesPerLabel);
  layout_.LabelWidth = int16_t(labelWidth);
}

void LabelLayoutBuilder::RequireOnLabel(int line, int column, int length, const char* what) const {
  // Lines and columns count from 1, so the last column used is column + length - 1. On a label 40
  // wide, column 20 with length 21 ends at 40 and fits; column 21 would end at 41 and is refused.
  if (line < 1 || line > layout_.LinesPerLabel || column < 1 || length < 1 || column + length - 1 > layout_.LabelWidth)
    throw std::invalid_argument(std::string(what) + " at line " + std::to_string(line) + ", column " +
                                std::to_string(column) + ", length " + std::to_string(length) +
                                " is not on a label of " + std::to_string(layout_.LinesPerLabel) + " lines of " +
                                std::to_string(layout_.LabelWidth));
}

LabelLayoutBuilder& LabelLayoutBuilder::Place(LabelItem item, int line, int column, int length, int copy) {
  RequireOnLabel(line, column, length, "a place");
  LabelPlace* place = nullptr;
  // An item with copies never falls through to the single places: a copy number out of range
  // leaves place null and is refused below.
  if (LabelPlaces* copies = CopiesOf(layout_, item)) {
    if (copy >= 1 && copy <= int(copies->size())) place = &(*copies)[size_t(copy - 1)];
  } else if (copy == 1) {
    place = SinglePlaceOf(layout_, item);
  }
  if (place == nullptr) throw std::invalid_argument("copy " + std::to_string(copy) + " of an item that has none");
  *place = {int16_t(line), int16_t(column), int16_t(length)};
  return *this;
}

LabelLayoutBuilder& LabelLayoutBuilder::Directions(int firstLine, int column, int width, int lineCount) {
  RequireOnLabel(firstLine, column, width, "the directions");
  if (lineCount < 1) throw std::invalid_argument("the directions need a line");
  RequireOnLabel(firstLine + lineCount - 1, column, width, "the directions' last line");
  layout_.SigFirstLine = int16_t(firstLine);
  layout_.SigColumn = int16_t(column);
  layout_.SigWidth = int16_t(width);
  layout_.SigLineCount = int16_t(lineCount);
  return *this;
}

}  // namespace vrd::dataset
