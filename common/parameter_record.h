// Record 1 of SETTINGS.DAT, the suite's one set of parameters: 128 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "common/bytes.h"
#include "common/record_field.h"
#include "host/host.h"

namespace vrd {

inline constexpr size_t kParameterRecordLength = 128;

// Where each field of the parameter record lies.
namespace parameter_field {
inline constexpr TextField DataDirectory{0, 20};
inline constexpr TextField ProgramDirectory{20, 20};
inline constexpr Int16Field TitleForeground{40};
inline constexpr Int16Field TitleBackground{42};
inline constexpr Int16Field NormalForeground{44};
inline constexpr Int16Field NormalBackground{46};
inline constexpr Int16Field InputForeground{48};
inline constexpr Int16Field InputBackground{50};
inline constexpr Int16Field ErrorForeground{52};
inline constexpr Int16Field ErrorBackground{54};
inline constexpr Int32Field LastRxNumber{56};
inline constexpr TextField ServiceDate{60, 10};
inline constexpr SingleField ProfessionalFee{70};
inline constexpr Int16Field Reserved74{74};
inline constexpr TextField ReservedText84{84, 25};  // blanks in a new file
inline constexpr Int16Field LabelCount{109};
inline constexpr ByteField CondensedLabels{117};
inline constexpr ByteField AlphaRefill{118};
inline constexpr TextField ReservedText119{119, 2};  // blanks in a new file
inline constexpr ByteField RecordVersion{127};
}  // namespace parameter_field

struct ParameterRecord {
  std::string DataDirectory;     // 20 characters as stored
  std::string ProgramDirectory;  // 20 characters as stored
  int16_t TitleForeground = 0;
  int16_t TitleBackground = 0;
  int16_t NormalForeground = 0;
  int16_t NormalBackground = 0;
  int16_t InputForeground = 0;
  int16_t InputBackground = 0;
  int16_t ErrorForeground = 0;
  int16_t ErrorBackground = 0;
  int32_t LastRxNumber = 0;
  std::string ServiceDate;  // 10 characters, MM-DD-YYYY
  float ProfessionalFee = 0;
  int16_t Reserved74 = 0;  // SETTINGS writes 0 here on every save
  int16_t LabelCount = 0;
  char CondensedLabels = 'N';
  char AlphaRefill = 'N';
  uint8_t RecordVersion = 1;
  // All 128 bytes as read, so that the reserved bytes go back unchanged.
  Bytes raw = Bytes(kParameterRecordLength, 0);
};

ParameterRecord DecodeParameterRecord(const Bytes& bytes);
Bytes EncodeParameterRecord(const ParameterRecord& record);

// The record of a new file: the defaults, with the service date from the given day.
ParameterRecord NewParameterRecord(CalendarDate today);

// A date as the suite stores it: MM-DD-YYYY.
std::string DateAsServiceText(CalendarDate date);

}  // namespace vrd
