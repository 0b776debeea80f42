/*
 * Finds what a label layout would leave off every label, in two independent passes. One names
 * every place of the layout and picks out the erased ones; the other checks that the items a label
 * cannot do without have at least one copy on its lines, and that there are direction lines.
 * LabelItemsLeftOff joins both, erased places first.
 */
#include "common/label_items_left_off.h"

namespace vrd {

namespace {

std::string Num(int64_t n) { return std::to_string(n); }

bool OnLabel(const LabelLayout& l, const LabelPlaces& copies) {
  for (const LabelPlace& p : copies)
    if (p.Line >= 1 && p.Line <= l.LinesPerLabel) return true;
  return false;
}

}  // namespace

std::vector<NamedLabelPlace> NamedLabelPlaces(const LabelLayout& l) {
  std::vector<NamedLabelPlace> out;
  auto copies = [&](const char* name, const LabelPlaces& p) {
    // Copies are numbered from 1 in the name, so p[0] of the patient name is "patient name, copy
    // 1".
    for (size_t i = 0; i < p.size(); ++i) out.push_back({std::string(name) + ", copy " + Num(int64_t(i) + 1), p[i]});
  };
  copies("R/X number", l.RxNumber);
  out.push_back({"authorised refills", l.AuthorizedRefills});
  out.push_back({"current refill", l.CurrentRefill});
  copies("patient name", l.PatientName);
  copies("doctor name", l.DoctorName);
  copies("drug name", l.DrugName);
  copies("strength", l.Strength);
  copies("price", l.Price);
  copies("quantity and unit", l.Quantity);
  copies("issue date", l.IssueDate);
  copies("pharmacist initials", l.PharmacistInitials);
  out.push_back({"refills remaining", l.RefillsRemaining});
  out.push_back({"doctor's registration number", l.RegistrationNumber});
  out.push_back({"doctor's first address line", l.AddressLine1});
  copies("manufacturer code", l.Mfg);
  out.push_back({"doctor's telephone", l.Telephone});
  out.push_back({"label codes", l.LabelCodes});
  return out;
}

LabelItemOff ErasedPlace(const std::string& name) {
  return {name, "place-erased", "line, column and length are all -1 (bytes 255)", "RXCOPY leaves the item off the label"};
}

// Does not check the label's size itself: with LinesPerLabel 0 no line is in range and all three
// items are reported.
std::vector<LabelItemOff> NeededItemsOff(const LabelLayout& l) {
  // A place of line 0 is left off the label on purpose; one without the R/X number, the
  // patient, the drug or the directions is no label a pharmacy lays out.
  const struct {
    const char* name;
    const LabelPlaces& copies;
  } needed[] = {{"R/X number", l.RxNumber}, {"patient name", l.PatientName}, {"drug name", l.DrugName}};
  std::vector<LabelItemOff> out;
  for (const auto& item : needed)
    if (!OnLabel(l, item.copies))
      out.push_back({item.name, "item-not-printed",
                     "no copy of the " + std::string(item.name) + " lies on the label's lines 1 to " +
                         Num(l.LinesPerLabel),
                     "RXCOPY prints every label without the " + std::string(item.name)});
  if (l.SigLineCount == 0)
    out.push_back({"SigLineCount", "item-not-printed", "0 direction lines",
                   "RXCOPY prints every label without the directions"});
  return out;
}

std::vector<LabelItemOff> LabelItemsLeftOff(const LabelLayout& l) {
  std::vector<LabelItemOff> out;
  // A layout without a size gives an empty list, which here does not mean that every item is
  // printed.
  if (!LabelHasSize(l)) return out;
  for (const NamedLabelPlace& p : NamedLabelPlaces(l))
    if (IsErasedPlace(p.place)) out.push_back(ErasedPlace(p.name));
  // A needed item whose copies are all erased is listed twice over: once for each erased place and
  // once as not printed.
  for (LabelItemOff& item : NeededItemsOff(l)) out.push_back(std::move(item));
  return out;
}

}  // namespace vrd
