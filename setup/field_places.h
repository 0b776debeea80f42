// Where each of the fifteen fields of the parameter screen is keyed, and how; where the
// screen's labels, its colour samples and its messages stand.
#pragma once

#include <array>

#include "common/program.h"
#include "common/screen_place.h"

namespace vrd {

struct FieldPlace {
  int row;
  int column;
  FieldKind kind;
  int width;
  const char* mask;  // "" for the fields shown as they are
};

// Field 1 is the data directory, 2 the program directory, 3 to 10 the colours (foreground and
// background of title, normal, input and error), then LastRxNumber, LabelCount,
// ProfessionalFee, CondensedLabels and AlphaRefill.
inline constexpr std::array<FieldPlace, 15> kFieldPlaces{{
    {3, 27, KindText, 20, ""},
    {5, 27, KindText, 20, ""},
    {7, 34, KindWholeNumber, 2, "##"},
    {8, 34, KindWholeNumber, 2, "##"},
    {10, 34, KindWholeNumber, 2, "##"},
    {11, 34, KindWholeNumber, 2, "##"},
    {13, 34, KindWholeNumber, 2, "##"},
    {14, 34, KindWholeNumber, 2, "##"},
    {16, 34, KindWholeNumber, 2, "##"},
    {17, 34, KindWholeNumber, 2, "##"},
    {7, 69, KindWholeNumber, 6, "######"},
    {9, 74, KindWholeNumber, 1, "#"},
    {13, 69, KindDecimal, 6, "###.##"},
    {15, 74, KindYesNo, 1, ""},
    {17, 74, KindYesNo, 1, ""},
}};

inline constexpr int kFirstColorField = 3;
inline constexpr int kLastColorField = 10;
inline constexpr int kLastRxField = 11;
inline constexpr int kLabelCountField = 12;
inline constexpr int kFeeField = 13;
inline constexpr int kCondensedField = 14;
inline constexpr int kRefillField = 15;

// The labels of the screen, each in the colours it shows (a ScreenLabel: a LabelPlace is a
// place on a printed label, in LABEL.DAT).
enum class LabelColors { kTitle, kNormal, kInput, kError };

struct ScreenLabel {
  int row;
  int column;
  const char* text;
  LabelColors colors;
};

inline constexpr ScreenLabel kScreenLabels[] = {
    {3, 1, "DATA DIRECTORY NAME:     ", LabelColors::kNormal},
    {5, 1, "PROGRAM DIRECTORY NAME:  ", LabelColors::kNormal},
    {7, 1, "PROGRAM TITLE FOREGROUND COLOR  ", LabelColors::kTitle},
    {8, 1, "PROGRAM TITLE BACKGROUND COLOR  ", LabelColors::kTitle},
    {10, 1, "NORMAL FOREGROUND COLOR         ", LabelColors::kNormal},
    {11, 1, "NORMAL BACKGROUND COLOR         ", LabelColors::kNormal},
    {13, 1, "INPUT FIELD FOREGROUND COLOR    ", LabelColors::kInput},
    {14, 1, "INPUT FIELD BACKGROUND COLOR    ", LabelColors::kInput},
    {16, 1, "ERROR MESSAGE FOREGROUND COLOR  ", LabelColors::kError},
    {17, 1, "ERROR MESSAGE BACKGROUND COLOR  ", LabelColors::kError},
    {7, 41, "LAST R/X NUMBER USED", LabelColors::kNormal},
    {9, 41, "NORMAL NUMBER OF LABELS", LabelColors::kNormal},
    {11, 41, "CURRENT SERVICE DATE", LabelColors::kNormal},
    {13, 41, "PROFESSIONAL FEE", LabelColors::kNormal},
    {15, 41, "USE CONDENSED PRINT ON LABELS", LabelColors::kNormal},
    {17, 41, "USE ALPHABETIC 'REFILL' ON LABEL", LabelColors::kNormal},
    {21, 1, "AVAILABLE FOREGROUND COLORS", LabelColors::kNormal},
    {21, 51, "AVAILABLE BACKGROUND COLORS", LabelColors::kNormal},
    {22, 1, "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15", LabelColors::kNormal},
    {22, 51, "  1  2  3  4  5  6  7  8", LabelColors::kNormal},
};

inline constexpr ScreenPlace kTitleAt{1, 25};
// The service date is shown, not keyed.
inline constexpr ScreenPlace kServiceDateAt{11, 65};
// The colour samples, below their numbers.
inline constexpr ScreenPlace kForegroundSamplesAt{23, 1};
inline constexpr ScreenPlace kBackgroundSamplesAt{23, 51};

// Rows of the field-check messages and of the confirmation.
inline constexpr int kMessageRow = 19;
inline constexpr int kSecondMessageRow = 20;
inline constexpr int kSatisfiedAnswerColumn = 32;
inline constexpr int kSaveAgainHintColumn = 35;
inline constexpr int kReplacedPromptCursorColumn = 15;
inline constexpr int kNoChangesCursorColumn = 33;
// After the save: the message rows and the colour samples cleared, rows 19 to 23, and the
// question of new data files on row 21.
inline constexpr int kAfterSaveClearFirstRow = 19;
inline constexpr int kAfterSaveClearLastRow = 23;
inline constexpr ScreenPlace kNewDataFilesQuestionAt{21, 1};
inline constexpr ScreenPlace kNewDataFilesAnswerAt{21, 57};
// Below the colour samples: the host's reason for a failed save, and the notices of a folder
// without record locks and of the journal off.
inline constexpr int kHostReasonRow = 24;
inline constexpr int kNoticeRow = 24;

inline const FieldPlace& PlaceOf(int field) { return kFieldPlaces[size_t(field - 1)]; }
inline bool IsColorField(int field) { return field >= kFirstColorField && field <= kLastColorField; }
// Fields 4, 6, 8 and 10 are backgrounds.
inline bool IsBackgroundField(int field) { return IsColorField(field) && field % 2 == 0; }

}  // namespace vrd
