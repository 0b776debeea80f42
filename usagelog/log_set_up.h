// The first half of DISPLOG's dialogue: the drugs of the log, picked one by one through the
// suite's drug selection with the list so far beside the name prompt, then the date range.
#pragma once

#include "common/program.h"
#include "host/files.h"
#include "usagelog/log_dates.h"
#include "usagelog/screen_places.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

inline constexpr const char* kLogTitle = " DRUG USAGE LOG ";
using displog::kLogTitleColumn;

// How the drug list was left.
enum class DrugListEnd {
  kToDateRange,  // finished (Up at the name prompt) or full
  kEmptyList,    // Up at the name prompt with no drug chosen
  kEscape,       // Esc at the name prompt
};

// The side panel of the name prompt: " SELECTED DRUG LIST " and the names chosen so far.
void ShowSelectedDrugPanel(Program& p, const SelectedDrugList& list);

// Runs drug selections, each chosen drug confirmed and appended, until the list is finished.
// drugs is DRUGS.DAT, open.
DrugListEnd BuildDrugList(Program& p, RecordFile& drugs, SelectedDrugList& list);

// The range's defaults: 01-01-89 to the service date.
LogDateRange DefaultDateRange(const ParameterRecord& parameters);

// Keys the beginning and ending dates on row 17 (messages on row 19) until the range passes
// its checks: true. False: the user went back (Up at the beginning date) to the drug list.
bool KeyDateRange(Program& p, LogDateRange& range);

// Drug list and date range together, the way back from the dates included. False: the
// program ends, as `end` says.
bool SetUpLog(Program& p, RecordFile& drugs, SelectedDrugList& list, LogDateRange& range, DrugListEnd* end);

}  // namespace vrd
