#include "labels/label_lines.h"

#include <algorithm>

#include "common/mask_format.h"
#include "common/text.h"
#include "labels/sig_text.h"

namespace vrd {

void PlaceText(std::string& line, const LabelPlace& place, std::string_view text) {
  const int64_t width = int64_t(line.size());
  const int64_t column = place.Column;
  if (column < 1 || column > width) return;
  const int64_t n = std::min({int64_t(place.Length), int64_t(text.size()), width - column + 1});
  if (n <= 0) return;
  line.replace(size_t(column - 1), size_t(n), text.substr(0, size_t(n)));
}

std::string AuthorizedRefillsText(int16_t authorized, char alphaRefill) {
  return Masked("##", int(authorized)) + (alphaRefill == 'Y' ? " REFILLS" : "/");
}

std::string CurrentRefillText(int16_t current, char alphaRefill) {
  return (alphaRefill == 'Y' ? "REFILL " : "") + Masked("##", int(current));
}

std::string RefillsRemainingText(int16_t authorized, int16_t current, char alphaRefill) {
  const int remaining = std::max(int(authorized) - int(current), 0);
  return Masked("##", remaining) + (alphaRefill == 'Y' ? " REFILLS REMAINING" : "");
}

std::string LabelCodesText(const std::array<uint8_t, 10>& codes) {
  std::string text;
  for (uint8_t code : codes)
    if (code != 0) text += std::to_string(code) + " ";
  return text;
}

namespace {

struct Item {
  LabelPlace place;
  std::string text;
};

// Every item but the direction lines, in the order they are placed (a later one overwrites an
// earlier one); the pharmacist's initials and the label codes come after the directions.
struct LabelItems {
  std::vector<Item> beforeDirections;
  std::vector<Item> afterDirections;
};

LabelItems ItemsOf(const LabelData& d, const ParameterRecord& parameters) {
  const PrescriptionRecord& rx = d.prescription;
  const LabelLayout& l = d.layout;
  const char alpha = parameters.AlphaRefill;
  LabelItems items;
  auto add = [](std::vector<Item>& to, const LabelPlaces& places, const std::string& text) {
    for (const LabelPlace& place : places) to.push_back({place, text});
  };
  auto& before = items.beforeDirections;
  add(before, l.RxNumber, Masked("######", int(rx.RxNumber)));
  add(before, l.IssueDate, d.issueDateText);
  before.push_back({l.AuthorizedRefills, AuthorizedRefillsText(rx.AuthorizedRefills, alpha)});
  before.push_back({l.CurrentRefill, CurrentRefillText(rx.CurrentRefill, alpha)});
  before.push_back({l.RefillsRemaining, RefillsRemainingText(rx.AuthorizedRefills, rx.CurrentRefill, alpha)});
  add(before, l.PatientName, Trim(d.patient.LastName) + ", " + d.patient.FirstName);
  add(before, l.DoctorName, Trim(d.doctor.LastName) + ", " + d.doctor.FirstName);
  before.push_back({l.RegistrationNumber, d.doctor.RegistrationNumber});
  before.push_back({l.AddressLine1, d.doctor.AddressLine1});
  before.push_back({l.Telephone, d.doctor.Telephone});
  add(before, l.DrugName, rx.DrugName);
  add(before, l.Strength, rx.Strength);
  add(before, l.Mfg, rx.Mfg);
  add(before, l.Price, Masked("####.##", rx.IssuedPrice));
  add(before, l.Quantity, Masked("####", int(rx.UnitsDispensed)) + " " + rx.UnitOfMeasure);
  add(items.afterDirections, l.PharmacistInitials, rx.PharmacistInitials);
  items.afterDirections.push_back({l.LabelCodes, LabelCodesText(d.labelCodes)});
  return items;
}

void PlaceItemsOnLine(std::string& line, int lineNumber, const std::vector<Item>& items) {
  for (const Item& item : items)
    if (item.place.Line == lineNumber) PlaceText(line, item.place, item.text);
}

}  // namespace

std::vector<std::string> BuildLabelLines(const LabelData& d, const ParameterRecord& parameters) {
  const LabelLayout& l = d.layout;
  const LabelItems items = ItemsOf(d, parameters);
  const int64_t firstSig = l.SigFirstLine;
  const int64_t lastSig = firstSig + SigLineCountOf(l) - 1;
  const LabelPlace sigPlace{0, l.SigColumn, l.SigWidth};
  size_t directionCounter = 0;
  std::vector<std::string> lines;
  for (int lineNumber = 1; lineNumber <= l.LinesPerLabel; ++lineNumber) {
    std::string line(size_t(std::max<int>(l.LabelWidth, 0)), ' ');
    PlaceItemsOnLine(line, lineNumber, items.beforeDirections);
    if (lineNumber >= firstSig && lineNumber <= lastSig) {
      ++directionCounter;
      if (directionCounter <= d.sigLines.size()) PlaceText(line, sigPlace, d.sigLines[directionCounter - 1]);
    }
    PlaceItemsOnLine(line, lineNumber, items.afterDirections);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace vrd
