/*
 * Turns a prescription's data into the text lines of its label. The constructor formats each
 * item's text once and pairs it with its place. Line then starts from a row of blanks and lays the
 * matching items on it, with the directions between the two groups, so the later text wins where
 * places overlap. The label data is held by reference and must outlive the LabelLines object.
 */
#include "labels/label_lines.h"

#include <algorithm>

#include "common/mask_format.h"
#include "common/text.h"
#include "common/sig_text.h"

namespace vrd {

void PlaceText(std::string& line, const LabelPlace& place, std::string_view text) {
  const int64_t width = int64_t(line.size());
  const int64_t column = place.Column;
  if (column < 1 || column > width) return;
  // The smallest of three limits wins: at column 38 of a 40-character line only 3 characters fit
  // (40 - 38 + 1), even when Length is 10 and the text is longer.
  const int64_t n = std::min({int64_t(place.Length), int64_t(text.size()), width - column + 1});
  // A zero or negative Length stops here; cast to size_t, a negative one would become a huge
  // count.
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
  // More refills used than authorized shows 0, not a negative number: 2 authorized with current
  // refill 3 gives 0.
  const int remaining = std::max(int(authorized) - int(current), 0);
  return Masked("##", remaining) + (alphaRefill == 'Y' ? " REFILLS REMAINING" : "");
}

std::string LabelCodesText(const std::array<uint8_t, 10>& codes) {
  std::string text;
  for (uint8_t code : codes)
    if (code != 0) text += std::to_string(code) + " ";
  return text;
}

LabelLines::LabelLines(const LabelData& d, const ParameterRecord& parameters) : data_(d) {
  const PrescriptionRecord& rx = d.prescription;
  const LabelLayout& l = d.layout;
  const char alpha = parameters.AlphaRefill;
  // An item with several places is stored once for each of them, all with the same text; items
  // with a single place are pushed directly.
  auto add = [](std::vector<Item>& to, const LabelPlaces& places, const std::string& text) {
    for (const LabelPlace& place : places) to.push_back({place, text});
  };
  auto& before = beforeDirections_;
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
  add(afterDirections_, l.PharmacistInitials, rx.PharmacistInitials);
  afterDirections_.push_back({l.LabelCodes, LabelCodesText(d.labelCodes)});
}

int LabelLines::count() const { return std::max<int>(data_.layout.LinesPerLabel, 0); }

void LabelLines::PlaceItems(std::string& line, int n, const std::vector<Item>& items) const {
  for (const Item& item : items)
    if (item.place.Line == n) PlaceText(line, item.place, item.text);
}

std::string LabelLines::Line(int n) const {
  const LabelLayout& l = data_.layout;
  std::string line(size_t(std::max<int>(l.LabelWidth, 0)), ' ');
  PlaceItems(line, n, beforeDirections_);
  // The direction counter starts at 0 on every copy and goes up on each line of the block, so
  // line n of the block shows direction line n - (first line of the block) + 1.
  const int64_t firstSig = l.SigFirstLine;
  const int64_t lastSig = firstSig + SigLineCountOf(l) - 1;
  if (n >= firstSig && n <= lastSig) {
    const size_t direction = size_t(n - std::max<int64_t>(firstSig, 1) + 1);
    if (direction <= data_.sigLines.size())
      PlaceText(line, LabelPlace{0, l.SigColumn, l.SigWidth}, data_.sigLines[direction - 1]);
  }
  PlaceItems(line, n, afterDirections_);
  return line;
}

std::vector<std::string> BuildLabelLines(const LabelData& d, const ParameterRecord& parameters) {
  const LabelLines label(d, parameters);
  std::vector<std::string> lines;
  for (int n = 1; n <= label.count(); ++n) lines.push_back(label.Line(n));
  return lines;
}

}  // namespace vrd
