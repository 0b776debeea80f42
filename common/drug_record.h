// One drug of DRUGS.DAT: an 82-byte record. The fields are read from and written to their byte
// offsets; the raw bytes are kept so that everything this suite does not interpret (bytes 75 to
// 81) goes back to the file exactly as it was read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/bytes.h"
#include "common/record_field.h"

namespace vrd {

inline constexpr size_t kDrugRecordLength = 82;

// Record numbers by kind: 1 is the file header, 2 to 27 the letter index records ("A" to "Z"),
// drug records start at 28.
inline constexpr int kFirstIndexRecord = 2;
inline constexpr int kFirstDrugRecord = 28;

inline constexpr size_t kLabelCodeCount = 10;

// Where each field of a drug record lies.
namespace drug_field {
inline constexpr Int16Field NextDrug{0};
inline constexpr TextField DrugName{2, 25};
inline constexpr DoubleField Ndc{27};
inline constexpr TextField Strength{35, 8};
inline constexpr TextField UnitOfMeasure{43, 3};
inline constexpr SingleField UnitCost{46};
inline constexpr ByteField DrugClass{50};
inline constexpr Int16Field MaximumRefills{51};
inline constexpr Int32Field QuantityOnHand{53};
inline constexpr SingleField MarkUp{57};
inline constexpr TextField Mfg{61, 3};
inline constexpr ByteField MarkUpType{64};
inline constexpr ByteField LabelCodes{65};  // the first of kLabelCodeCount bytes
}  // namespace drug_field

// In a letter index record, the first drug of the chain of one index slot (1 on): an int16 each.
constexpr Int16Field IndexSlotField(int slot) { return Int16Field{size_t(2 * (slot - 1))}; }

inline constexpr size_t kDrugNameWidth = drug_field::DrugName.width;
inline constexpr size_t kStrengthWidth = drug_field::Strength.width;
inline constexpr size_t kUnitOfMeasureWidth = drug_field::UnitOfMeasure.width;
inline constexpr size_t kMfgWidth = drug_field::Mfg.width;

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
