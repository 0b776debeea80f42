// One drug of DRUGS.DAT: an 82-byte record. The fields are read from and written to their byte
// offsets; the raw bytes are kept so that everything this suite does not interpret (bytes 75 to
// 81) goes back to the file exactly as it was read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/bytes.h"

namespace vrd {

inline constexpr size_t kDrugRecordLength = 82;

// Record numbers by kind: 1 is the file header, 2 to 27 the letter index records ("A" to "Z"),
// drug records start at 28.
inline constexpr int kFirstIndexRecord = 2;
inline constexpr int kFirstDrugRecord = 28;

// Field offsets within a drug record.
namespace drug_offset {
inline constexpr size_t NextDrug = 0;
inline constexpr size_t DrugName = 2;
inline constexpr size_t Ndc = 27;
inline constexpr size_t Strength = 35;
inline constexpr size_t UnitOfMeasure = 43;
inline constexpr size_t UnitCost = 46;
inline constexpr size_t DrugClass = 50;
inline constexpr size_t MaximumRefills = 51;
inline constexpr size_t QuantityOnHand = 53;
inline constexpr size_t MarkUp = 57;
inline constexpr size_t Mfg = 61;
inline constexpr size_t MarkUpType = 64;
inline constexpr size_t LabelCodes = 65;
}  // namespace drug_offset

inline constexpr size_t kDrugNameWidth = 25;
inline constexpr size_t kStrengthWidth = 8;
inline constexpr size_t kUnitOfMeasureWidth = 3;
inline constexpr size_t kMfgWidth = 3;
inline constexpr size_t kLabelCodeCount = 10;

struct DrugRecord {
  int16_t NextDrug = 0;
  std::string DrugName = std::string(kDrugNameWidth, ' ');  // as stored, blanks included
  double Ndc = 0;
  std::string Strength = std::string(kStrengthWidth, ' ');
  std::string UnitOfMeasure = std::string(kUnitOfMeasureWidth, ' ');
  float UnitCost = 0;
  char DrugClass = ' ';
  int16_t MaximumRefills = 0;
  int32_t QuantityOnHand = 0;
  float MarkUp = 0;
  std::string Mfg = std::string(kMfgWidth, ' ');
  char MarkUpType = 'A';
  std::array<uint8_t, kLabelCodeCount> LabelCodes{};
  // All 82 bytes as read; Encode starts from these.
  Bytes raw = Bytes(kDrugRecordLength, 0);
};

// bytes must hold kDrugRecordLength bytes.
DrugRecord DecodeDrugRecord(const Bytes& bytes);
// The raw bytes with every field put back at its offset (texts cut or blank-padded to width).
Bytes EncodeDrugRecord(const DrugRecord& record);

}  // namespace vrd
