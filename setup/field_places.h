// Where each of the fifteen fields of the parameter screen is keyed, and how.
#pragma once

#include <array>

#include "common/program.h"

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

inline const FieldPlace& PlaceOf(int field) { return kFieldPlaces[size_t(field - 1)]; }
inline bool IsColorField(int field) { return field >= kFirstColorField && field <= kLastColorField; }
// Fields 4, 6, 8 and 10 are backgrounds.
inline bool IsBackgroundField(int field) { return IsColorField(field) && field % 2 == 0; }

}  // namespace vrd
