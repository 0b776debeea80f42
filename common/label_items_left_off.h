// Items of a label layout that RXCOPY leaves off every label: a place of three -1s (what a run
// of bytes 255 over LABEL.DAT leaves; no layout program writes it), and no copy of the R/X
// number, the patient or the drug on the label's lines, or no direction line (what a run of
// zero bytes leaves). A label goes on the medicine, so vrd-check reports these and vrd-export
// lists them, from here.
#pragma once

#include <string>
#include <vector>

#include "common/prescription_records.h"

namespace vrd {

struct NamedLabelPlace {
  std::string name;  // "patient name, copy 2"
  LabelPlace place;
};

// Every place of the layout, each named, in the order of the record.
std::vector<NamedLabelPlace> NamedLabelPlaces(const LabelLayout& l);

struct LabelItemOff {
  std::string field;   // the place's name, or "SigLineCount"
  std::string kind;    // "place-erased" or "item-not-printed"
  std::string what;    // what the layout holds
  std::string effect;  // what RXCOPY does
};

// A label of at least one line of one character: on any other RXCOPY prints no item at all.
inline bool LabelHasSize(const LabelLayout& l) { return l.LinesPerLabel >= 1 && l.LabelWidth >= 1; }
inline bool IsErasedPlace(const LabelPlace& p) { return p.Line == -1 && p.Column == -1 && p.Length == -1; }
LabelItemOff ErasedPlace(const std::string& name);

// The items a label needs that the layout leaves off.
std::vector<LabelItemOff> NeededItemsOff(const LabelLayout& l);

// All of them for a layout of a size: the erased places in the record's order, then the needed
// items left off.
std::vector<LabelItemOff> LabelItemsLeftOff(const LabelLayout& l);

}  // namespace vrd
