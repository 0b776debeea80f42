/*
 * Checks the label layout held in record 1. CheckLabelLayout reads and decodes that record, and
 * LayoutCheck compares the named places, then the direction lines, with the size of the label, and
 * ends with the needed items that are off. A label without a size stops the run first, since the
 * other tests measure against it.
 */
#include "datacheck/label_check.h"

#include <vector>

#include "common/label_items_left_off.h"
#include "common/prescription_records.h"

namespace vrd::check {

namespace {

constexpr const char* kFile = "LABEL.DAT";
std::string Num(int64_t n) { return std::to_string(n); }

class LayoutCheck final {
 public:
  LayoutCheck(const LabelLayout& l, Report& report) : l_(l), report_(report) {}

  void Run() {
    if (!LabelHasSize(l_)) {
      Add("LinesPerLabel, LabelWidth", "label-size",
          "a label of " + Num(l_.LinesPerLabel) + " lines of " + Num(l_.LabelWidth) + " characters",
          "RXCOPY prints no item on the label");
      return;
    }
    for (const NamedLabelPlace& p : NamedLabelPlaces(l_)) {
      // An erased place is reported before the line test, which could otherwise skip it without a
      // word. The tests below still apply to it.
      if (IsErasedPlace(p.place)) Add(ErasedPlace(p.name));
      if (p.place.Line < 1 || p.place.Line > l_.LinesPerLabel) continue;  // left off the label on purpose
      Span(p.name, p.place.Column, p.place.Length);
    }
    CheckDirections();
    CheckNeededItems();
  }

 private:
  void CheckNeededItems() {
    for (const LabelItemOff& item : NeededItemsOff(l_)) Add(item);
  }

  void Add(const LabelItemOff& item) { report_.Add({kFile, 1, item.field, item.kind, item.what, item.effect}); }

  void Add(std::string field, const char* kind, std::string what, std::string effect) {
    report_.Add({kFile, 1, std::move(field), kind, std::move(what), std::move(effect)});
  }

  // An item at column for length characters on a printed line.
  void Span(const std::string& name, int column, int length) {
    const std::string at = "column " + Num(column) + ", " + Num(length) + " characters";
    // These places print nothing at all, while the next branch covers items that start on the
    // label and run over. Column 30 with length 10 ends at 30 + 10 - 1 = 39, past a width of 35.
    if (column < 1 || column > l_.LabelWidth || length < 1) {
      Add(name, "place-outside-label", at + " on a label " + Num(l_.LabelWidth) + " characters wide",
          "RXCOPY prints nothing of this item");
    } else if (int64_t(column) + length - 1 > l_.LabelWidth) {
      Add(name, "place-past-edge", at + " run past the label's width of " + Num(l_.LabelWidth),
          "RXCOPY cuts the item at the label's edge");
    }
  }

  void CheckDirections() {
    // A count of 0 means no directions are wanted, so their place is not judged.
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
  // A record that cannot be read is reported like an empty file, as neither yields a layout to
  // check.
  if (f.records == 0 || !f.file->Read(1, &raw).ok()) {
    report.Add({kFile, 0, "", "file-empty", "the file holds no label layout", "RXCOPY cannot lay out a label"});
    return;
  }
  // LayoutCheck keeps only a reference to the layout. A temporary lasts until the end of the full
  // expression, so construction and Run must stay in one statement.
  LayoutCheck(DecodeLabelLayout(raw), report).Run();
}

}  // namespace vrd::check
