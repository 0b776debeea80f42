// Record 1 of SETTINGS.DAT, the suite's one set of parameters: 128 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "common/bytes.h"
#include "host/host.h"

namespace vrd {

inline constexpr size_t kParameterRecordLength = 128;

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
