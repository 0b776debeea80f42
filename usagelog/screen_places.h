// Where DISPLOG's own screens put things: the list of drugs picked so far beside the drug
// selection, the questions after each pick, the date range, and the rows from 21 down where
// problems and the end of the log are told, and the scan's screen of counts.
#pragma once

#include "common/screen_place.h"

namespace vrd::displog {

inline constexpr int kLogTitleColumn = 31;

// The drugs picked so far: a heading on row 4 and one drug a row below it.
inline constexpr ScreenPlace kSelectedPanelAt{4, 50};
inline constexpr int kSelectedFirstRow = 5;

// After each pick: "Correct Drug ?" on row 20, "Include another ..." on row 22; the drug screen
// and both questions are cleared, rows 5 to 23, before the next pick.
inline constexpr int kConfirmRow = 20;
inline constexpr int kConfirmAnswerColumn = 16;
inline constexpr int kAnotherRow = 22;
inline constexpr int kAnotherAnswerColumn = 36;
inline constexpr int kPickClearFirstRow = 5;
inline constexpr int kPickClearLastRow = 23;

// The date range on row 17, its format errors on row 19.
inline constexpr int kDateRow = 17;
inline constexpr int kDateMessageRow = 19;
inline constexpr int kBeginLabelColumn = 1;
inline constexpr int kBeginFieldColumn = 30;
inline constexpr int kEndLabelColumn = 43;
inline constexpr int kEndFieldColumn = 55;

// A problem: what on row 21, why from row 22, and the line that ends the dialogue on row 23
// at the earliest; everything from row 21 to the screen's end is cleared after it.
inline constexpr int kProblemWhatRow = 21;
inline constexpr int kProblemWhyRow = 22;
inline constexpr int kEndRow = 23;
inline constexpr int kPrintAgainAnswerColumn = 49;
// The notice that the data folder keeps no record locks, and a journal line not written.
inline constexpr int kNoLocksNoticeRow = 21;
inline constexpr int kJournalNoticeRow = 23;

// The scan's screen: the drugs picked with their counts from row 5 under a heading on row 4, and
// the date range on row 16; rows 4 to 23 are cleared for it.
inline constexpr ScreenPlace kScanHeadingAt{4, 1};
inline constexpr int kScanFirstDrugRow = 5;
inline constexpr int kScanCountColumn = 33;
inline constexpr ScreenPlace kScanRangeAt{16, 1};
inline constexpr int kScanClearFirstRow = 4;
inline constexpr int kScanClearLastRow = 23;

}  // namespace vrd::displog
