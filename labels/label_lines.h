// The printed lines of one label, built from the layout: each item's text put at its places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/parameter_record.h"
#include "labels/label_data.h"

namespace vrd {

// Overwrites line from place.Column on with at most place.Length characters of text, never
// past the end of line; the rest of the line is left as it was. A Column below 1 or beyond the
// line has no room, and the item is left out. place.Line is not looked at here.
void PlaceText(std::string& line, const LabelPlace& place, std::string_view text);

// The item texts whose form depends on the parameters.
std::string AuthorizedRefillsText(int16_t authorized, char alphaRefill);
std::string CurrentRefillText(int16_t current, char alphaRefill);
std::string RefillsRemainingText(int16_t authorized, int16_t current, char alphaRefill);
// The non-zero codes in order, each in decimal followed by a blank.
std::string LabelCodesText(const std::array<uint8_t, 10>& codes);

// The printed lines of one label, each built when it is asked for: a layout of many long lines
// (a damaged LABEL.DAT can ask for 32767 lines of 32767 characters) is never held whole.
class LabelLines final {
 public:
  LabelLines(const LabelData& data, const ParameterRecord& parameters);
  // LinesPerLabel, or 0 when it is below 1.
  int count() const;
  // Line n (1 to count()): exactly LabelWidth characters (empty when LabelWidth is below 1, so
  // that nothing is placed but the line still feeds the paper).
  std::string Line(int n) const;

 private:
  struct Item {
    LabelPlace place;
    std::string text;
  };
  void PlaceItems(std::string& line, int n, const std::vector<Item>& items) const;

  const LabelData& data_;
  // Every item but the direction lines, in the order they are placed (a later one overwrites an
  // earlier one); the pharmacist's initials and the label codes come after the directions.
  std::vector<Item> beforeDirections_;
  std::vector<Item> afterDirections_;
};

// All the lines of one label.
std::vector<std::string> BuildLabelLines(const LabelData& data, const ParameterRecord& parameters);

}  // namespace vrd
