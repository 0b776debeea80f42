#include "datacheck/label_check.h"

#include <vector>

#include "common/prescription_records.h"

namespace vrd::check {

namespace {

constexpr const char* kFile = "LABEL.DAT";
std::string Num(int64_t n) { return std::to_string(n); }

struct NamedPlace {
  std::string name;
  LabelPlace place;
};

std::vector<NamedPlace> PlacesOf(const LabelLayout& l) {
  std::vector<NamedPlace> out;
  auto copies = [&](const char* name, const LabelPlaces& p) {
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

class LayoutCheck final {
 public:
  LayoutCheck(const LabelLayout& l, Report& report) : l_(l), report_(report) {}

  void Run() {
    if (l_.LinesPerLabel < 1 || l_.LabelWidth < 1) {
      Add("LinesPerLabel, LabelWidth", "label-size",
          "a label of " + Num(l_.LinesPerLabel) + " lines of " + Num(l_.LabelWidth) + " characters",
          "RXCOPY prints no item on the label");
      return;
    }
    for (const NamedPlace& p : PlacesOf(l_)) {
      if (IsErased(p.place))
        Add(p.name, "place-erased", "line, column and length are all -1 (bytes 255)",
            "RXCOPY leaves the item off the label");
      if (p.place.Line < 1 || p.place.Line > l_.LinesPerLabel) continue;  // left off the label on purpose
      Span(p.name, p.place.Column, p.place.Length);
    }
    CheckDirections();
    CheckNeededItems();
  }

 private:
  // No layout program writes a place of three -1s: it is what a run of bytes 255 leaves.
  static bool IsErased(const LabelPlace& p) { return p.Line == -1 && p.Column == -1 && p.Length == -1; }

  bool OnLabel(const LabelPlaces& copies) const {
    for (const LabelPlace& p : copies)
      if (p.Line >= 1 && p.Line <= l_.LinesPerLabel) return true;
    return false;
  }

  // A label goes on the medicine: one without the R/X number, the patient, the drug or the
  // directions is no label a pharmacy lays out, and is what a run of zero bytes over the
  // layout leaves (a place of line 0 is left off the label).
  void CheckNeededItems() {
    const struct {
      const char* name;
      const LabelPlaces& copies;
    } needed[] = {{"R/X number", l_.RxNumber}, {"patient name", l_.PatientName}, {"drug name", l_.DrugName}};
    for (const auto& item : needed)
      if (!OnLabel(item.copies))
        Add(item.name, "item-not-printed",
            "no copy of the " + std::string(item.name) + " lies on the label's lines 1 to " + Num(l_.LinesPerLabel),
            "RXCOPY prints every label without the " + std::string(item.name));
    if (l_.SigLineCount == 0)
      Add("SigLineCount", "item-not-printed", "0 direction lines", "RXCOPY prints every label without the directions");
  }

  void Add(std::string field, const char* kind, std::string what, std::string effect) {
    report_.Add({kFile, 1, std::move(field), kind, std::move(what), std::move(effect)});
  }

  // An item at column for length characters on a printed line.
  void Span(const std::string& name, int column, int length) {
    const std::string at = "column " + Num(column) + ", " + Num(length) + " characters";
    if (column < 1 || column > l_.LabelWidth || length < 1) {
      Add(name, "place-outside-label", at + " on a label " + Num(l_.LabelWidth) + " characters wide",
          "RXCOPY prints nothing of this item");
    } else if (int64_t(column) + length - 1 > l_.LabelWidth) {
      Add(name, "place-past-edge", at + " run past the label's width of " + Num(l_.LabelWidth),
          "RXCOPY cuts the item at the label's edge");
    }
  }

  void CheckDirections() {
    if (l_.SigLineCount == 0) return;
    if (l_.SigLineCount < 0 || l_.SigLineCount > 10) {
      Add("SigLineCount", "place-outside-label", Num(l_.SigLineCount) + " direction lines (0 to 10 are printed)",
          "RXCOPY prints at most ten direction lines, none for a count below 1");
      return;
    }
    const int64_t lastLine = int64_t(l_.SigFirstLine) + l_.SigLineCount - 1;
    if (l_.SigFirstLine < 1 || lastLine > l_.LinesPerLabel)
      Add("SigFirstLine", "place-outside-label",
          "direction lines " + Num(l_.SigFirstLine) + " to " + Num(lastLine) + " on a label of " +
              Num(l_.LinesPerLabel) + " lines",
          "RXCOPY never prints the direction lines that fall outside the label");
    Span("directions (SigColumn, SigWidth)", l_.SigColumn, l_.SigWidth);
  }

  const LabelLayout& l_;
  Report& report_;
};

}  // namespace

void CheckLabelLayout(DataSet& set, Report& report) {
  CheckedFile f = OpenChecked(set, report, kFile, kLabelLayoutRecordLength, "RXCOPY cannot lay out a label");
  if (!f.file) return;
  Bytes raw;
  if (f.records == 0 || !f.file->Read(1, &raw).ok()) {
    report.Add({kFile, 0, "", "file-empty", "the file holds no label layout", "RXCOPY cannot lay out a label"});
    return;
  }
  LayoutCheck(DecodeLabelLayout(raw), report).Run();
}

}  // namespace vrd::check
