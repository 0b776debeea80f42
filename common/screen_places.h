// Where the screens that every program of the suite shares put things: the start-up checks,
// the data set claim, drug selection and the drug screen, the printer fault and paper
// prompts, the printer wait line, the SETTINGS.DAT wait and the failed hand-over. A program's
// own screens name their places in a table in its own folder.
#pragma once

#include "common/screen_place.h"
#include "host/screen.h"

namespace vrd {

// Start-up. The notice that the journal is off takes rows 22 and 23, below every program's
// opening screen.
inline constexpr int kJournalOffRow = 22;
// A file that cannot be used: what, on row 5; the reason on rows 6 to 9; the advice on row 10.
inline constexpr ScreenPlace kUnusableWhatAt{5, 1};
inline constexpr int kUnusableReasonFirstRow = 6;
inline constexpr int kUnusableReasonLastRow = 9;
inline constexpr ScreenPlace kUnusableAdviceAt{10, 1};
// No valid main data file: the notice from row 5, the question on row 8, and below them the
// host's problem to the screen's end (it names paths and may take several rows).
inline constexpr ScreenPlace kNoValidFileAt{5, 1};
inline constexpr ScreenPlace kRunDataInitQuestionAt{8, 1};
inline constexpr ScreenPlace kRunDataInitAnswerAt{8, 34};
inline constexpr int kFileProblemRow = 10;
inline constexpr ScreenPlace kCannotContinueAt{12, 25};
inline constexpr ScreenPlace kCannotContinueCursorAt{12, 58};

// The data set claim: the wait and the refusal from row 5, their key prompt below them, and
// the no-locks notice on rows 22 and 23.
inline constexpr int kClaimNoticeRow = 5;
inline constexpr int kClaimSecondRow = 6;
inline constexpr int kClaimRefusedPromptRow = 8;
inline constexpr int kHalfReplacedReasonFirstRow = 6;
inline constexpr int kHalfReplacedReasonLastRow = 8;
inline constexpr int kHalfReplacedAdviceRow = 9;
inline constexpr int kHalfReplacedPromptRow = 11;
inline constexpr int kClaimPromptCursorColumn = 15;
inline constexpr int kNoLocksNoticeRow = 22;

// Drug selection: the name prompt on row 4, its messages on row 21, the list in two columns of
// fifteen from row 6 to row 20, and the pick on row 23.
inline constexpr int kDrugNameRow = 4;
inline constexpr ScreenPlace kDrugNamePromptAt{kDrugNameRow, 1};
inline constexpr ScreenPlace kDrugNameAt{kDrugNameRow, 17};
inline constexpr int kDrugNameMessageRow = 21;
inline constexpr int kFirstDrugListRow = 6;
inline constexpr int kLastDrugListRow = 20;
inline constexpr int kDrugListLeftColumn = 1;
inline constexpr int kDrugListRightColumn = 41;
inline constexpr int kDrugPickRow = 23;
inline constexpr ScreenPlace kDrugPickAt{kDrugPickRow, 51};
inline constexpr ScreenPlace kDrugPickLastPageAt{kDrugPickRow, 52};

// The drug screen: one row a field, the label at column 1 and the value after it at column 24.
inline constexpr int kDrugValueColumn = 24;
inline constexpr int kDrugNameShownRow = 6;
inline constexpr int kDrugNdcRow = 7;
inline constexpr int kDrugStrengthRow = 8;
inline constexpr int kDrugUnitOfMeasureRow = 9;
inline constexpr int kDrugUnitCostRow = 10;
inline constexpr int kDrugClassRow = 11;
inline constexpr int kDrugMaximumRefillsRow = 12;
inline constexpr int kDrugQuantityOnHandRow = 13;
inline constexpr int kDrugMarkUpTypeRow = 14;
inline constexpr int kDrugMarkUpRow = 15;
inline constexpr ScreenPlace kDrugUnitCostAt{kDrugUnitCostRow, kDrugValueColumn};
inline constexpr ScreenPlace kDrugQuantityOnHandAt{kDrugQuantityOnHandRow, kDrugValueColumn};

// The printer: a fault on rows 23 to 25 with the cursor after its text, the paper prompt on
// row 20, the wait line on row 24.
inline constexpr int kPrinterFaultRow = 23;
inline constexpr int kPrinterFaultCursorColumn = 59;
inline constexpr int kPaperPromptRow = 20;
inline constexpr int kPrinterWaitRow = 24;

// The wait for SETTINGS.DAT held at another terminal.
inline constexpr int kSettingsLockRow = 24;

// The failed hand-over, below the ended program's screen: a title row, the host's reason over
// the rows after it, and the key to press on the last row.
inline constexpr int kHandOverFirstRow = 21;
inline constexpr int kHandOverPromptRow = kScreenRows;
inline constexpr int kHandOverPromptCursorColumn = 15;

}  // namespace vrd
