// Where RXCOPY's screens put things: the R/X number prompt, the prescription screen (the
// prescription on rows 2 to 8, its directions as stored on rows 9 to 12, the label's
// directions from row 13), the question row 22 and the rows for warnings and failures.
#pragma once

#include <vector>

#include "common/screen_place.h"

namespace vrd::rxcopy {

inline constexpr int kTitleColumn = 31;

// The row of every question and of the hint to leave.
inline constexpr int kQuestionRow = 22;
inline constexpr ScreenPlace kExitHintAt{kQuestionRow, 1};
inline constexpr ScreenPlace kReprintQuestionAt{kQuestionRow, 1};
inline constexpr ScreenPlace kReprintAnswerAt{kQuestionRow, 22};
inline constexpr ScreenPlace kTryAgainQuestionAt{kQuestionRow, 1};
inline constexpr ScreenPlace kTryAgainAnswerAt{kQuestionRow, 22};

inline constexpr ScreenPlace kRxNumberPromptAt{4, 1};
inline constexpr ScreenPlace kRxNumberAt{4, 18};
inline constexpr ScreenPlace kNotFoundAt{7, 1};
// RXINDEX.DAT missing: the advice on the question row of the start-up notice.
inline constexpr ScreenPlace kRunDataInitAt{8, 1};
inline constexpr ScreenPlace kRunDataInitCursorAt{8, 48};

// Problems with the data behind a prescription that can still be shown: rows the prescription
// screen leaves free (the question row and the printer's fault row are not among them).
inline const std::vector<int> kDataWarningRows = {21, 24, 25};
// Below the not-found message: rows nothing has been written on yet.
inline const std::vector<int> kDataFaultRows = {9, 10, 11};
// A journal line that cannot be written is told here.
inline constexpr int kJournalNoticeRow = 23;

// A failed print: the question on row 22, the reason on rows 23 to 25.
inline constexpr int kFailureLastRow = 25;
inline const std::vector<int> kFailureReasonRows = {23, 24, 25};

// The prescription: labels at column 1 with their values after them, and on rows 5, 7 and 8
// more than one to a row.
inline constexpr int kPatientNameRow = 2;
inline constexpr int kDoctorNameRow = 3;
inline constexpr int kDrugNameRow = 4;
inline constexpr ScreenPlace kStrengthAt{5, 7};
inline constexpr ScreenPlace kAuthorizedRefillsAt{7, 1};
inline constexpr ScreenPlace kAuthorizedRefillsValueAt{7, 21};
inline constexpr ScreenPlace kCurrentRefillAt{7, 31};
inline constexpr ScreenPlace kCurrentRefillValueAt{7, 47};
inline constexpr ScreenPlace kExpiryDateAt{7, 52};
inline constexpr ScreenPlace kExpiryDateValueAt{7, 68};
inline constexpr ScreenPlace kUnitsDispensedValueAt{8, 17};
inline constexpr ScreenPlace kIssuedPriceAt{8, 44};
inline constexpr ScreenPlace kIssuedPriceValueAt{8, 62};

// The directions as stored: "SIG", then 64 characters a row from row 10, the rest on row 12.
inline constexpr ScreenPlace kSigLabelAt{9, 7};
inline constexpr int kStoredDirectionsFirstRow = 10;
inline constexpr int kStoredDirectionsLastRow = 12;
inline constexpr int kStoredDirectionsColumn = 7;

// The label's directions, line n on row 12 + n: in one column at 20, or from nine lines on in
// two, lines 1 to 8 at column 3 and the others from row 13 at column 43.
inline constexpr int kSigLinesRowBefore = 12;
inline constexpr int kSigLineColumn = 20;
inline constexpr int kSigLeftColumn = 3;
inline constexpr int kSigLeftLines = 8;
inline constexpr int kSigRightColumn = 43;

}  // namespace vrd::rxcopy
