// Where the stand-ins' screens put things: LAUNCHER's menu, TAGDESK's notice and DATAINIT's
// question, with their titles centred on row 1.
#pragma once

#include "common/screen_place.h"

namespace vrd::standins {

// A title is centred about this column.
inline constexpr int kTitleCentreColumn = 41;

// LAUNCHER: one program a row from row 6, then the way out, a warning, the choice and a note
// at the foot of the screen.
inline constexpr int kMenuFirstRow = 6;
inline constexpr int kMenuColumn = 10;
inline constexpr ScreenPlace kLeaveSuiteAt{11, kMenuColumn};
inline constexpr ScreenPlace kNoSettingsAt{14, kMenuColumn};
inline constexpr ScreenPlace kChoicePromptAt{18, kMenuColumn};
inline constexpr ScreenPlace kChoiceAt{18, 24};
inline constexpr ScreenPlace kLauncherNoteAt{22, 1};

// TAGDESK: its notice, and the key to go back.
inline constexpr ScreenPlace kTagDeskNoticeAt{8, 5};
inline constexpr ScreenPlace kTagDeskStandInAt{10, 5};
inline constexpr ScreenPlace kTagDeskLayoutKeptAt{11, 5};
inline constexpr ScreenPlace kTagDeskPromptAt{14, 5};

// DATAINIT: what it does on rows 4 and 5, the no-locks warning on rows 6 and 7, the refusal or
// the warning of data erased on rows 8 and 9, the question on row 10, the host's reason on rows
// 11 to 13 and the closing message on row 14. The journal-off notice is where every program
// of the suite shows it.
inline constexpr ScreenPlace kWhatItDoesAt{4, 1};
inline constexpr ScreenPlace kWhereAt{5, 1};
inline constexpr ScreenPlace kNoLocksAt{6, 1};
inline constexpr ScreenPlace kNoLocksSecondAt{7, 1};
inline constexpr ScreenPlace kWarningAt{8, 1};
inline constexpr ScreenPlace kWarningSecondAt{9, 1};
inline constexpr ScreenPlace kQuestionAt{10, 1};
inline constexpr ScreenPlace kEraseAnswerAt{10, 42};
inline constexpr ScreenPlace kCreateAnswerAt{10, 47};
inline constexpr int kReasonFirstRow = 11;
inline constexpr int kReasonLastRow = 13;
inline constexpr int kClosingRow = 14;

}  // namespace vrd::standins
