// Where STOCKER's own screen puts things, below the drug screen that common/ draws: the
// action menu on rows 17 to 21, the receipt's prompts on row 22 and their messages on rows 22
// and 23. The new quantity and unit cost are shown over the drug screen's own values.
#pragma once

#include "common/screen_place.h"

namespace vrd::stocker {

inline constexpr int kTitleColumn = 25;
inline constexpr int kDrugScreenTitleColumn = 25;

// The notice that the data folder keeps no record locks, told when a drug is picked: rows 21
// and 22 are free on the list screen.
inline constexpr int kNoLocksNoticeRow = 21;

inline constexpr int kMenuFirstRow = 17;
inline constexpr int kMenuLastRow = 21;
inline constexpr ScreenPlace kCurrentInventoryChoiceAt{17, 1};
inline constexpr ScreenPlace kReceivedInventoryChoiceAt{18, 1};
inline constexpr int kMenuRow = 20;
inline constexpr ScreenPlace kMenuPromptAt{kMenuRow, 1};
inline constexpr ScreenPlace kActionAt{kMenuRow, 23};
inline constexpr ScreenPlace kMoreChangesAt{kMenuRow, 16};
inline constexpr ScreenPlace kIgnoreChangesAt{kMenuRow, 24};

// The question of more changes clears the menu and the receipt's row together.
inline constexpr int kQuestionClearLastRow = 22;
inline constexpr int kSaveMessageRow = 22;

inline constexpr int kCountMessageRow = 22;
inline constexpr int kReceiptRow = 22;
inline constexpr int kReceiptMessageRow = 23;
inline constexpr ScreenPlace kQuantityReceivedPromptAt{kReceiptRow, 1};
inline constexpr ScreenPlace kQuantityReceivedAt{kReceiptRow, 25};
inline constexpr ScreenPlace kCostReceivedPromptAt{kReceiptRow, 35};
inline constexpr ScreenPlace kCostReceivedAt{kReceiptRow, 67};

}  // namespace vrd::stocker
