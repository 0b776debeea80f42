// The drug record codec against bytes placed by hand at the record's offsets.
#include "common/drug_record.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

// The bytes are written out by hand and not made by the encoder, so a mistake shared by encoder
// and decoder cannot hide itself. Numbers are stored lowest byte first: 0x34, 0x12 is 0x1234, and
// 0x40, 0x42, 0x0f, 0x00 is 0x000f4240, or 1000000.
Bytes HandPlacedDrug() {
  Bytes b(kDrugRecordLength, 0);
  const uint8_t next[] = {0x34, 0x12};
  const uint8_t ndc[] = {0x00, 0x00, 0x80, 0xb4, 0x80, 0x65, 0xd2, 0x41};  // 1234567890.0
  const uint8_t cost[] = {0x00, 0x00, 0xc0, 0x3f};                         // 1.5f
  const uint8_t quantity[] = {0x40, 0x42, 0x0f, 0x00};                     // 1000000
  const uint8_t markUp[] = {0x00, 0x00, 0x20, 0x40};                       // 2.5f
  std::copy(std::begin(next), std::end(next), b.begin() + 0);
  const std::string name = "ZINC OXIDE 20%           ";
  std::copy(name.begin(), name.end(), b.begin() + 2);
  std::copy(std::begin(ndc), std::end(ndc), b.begin() + 27);
  const std::string strength = "20%     ";
  std::copy(strength.begin(), strength.end(), b.begin() + 35);
  b[43] = 'G', b[44] = 'M', b[45] = ' ';
  std::copy(std::begin(cost), std::end(cost), b.begin() + 46);
  b[50] = 'O';
  b[51] = 0x05, b[52] = 0x00;  // 5 refills
  std::copy(std::begin(quantity), std::end(quantity), b.begin() + 53);
  std::copy(std::begin(markUp), std::end(markUp), b.begin() + 57);
  b[61] = 'P', b[62] = 'D', b[63] = 'X';
  b[64] = 'F';
  // The 255 shows whether the codes are read as unsigned; a signed byte would give -1.
  for (int i = 0; i < 10; ++i) b[size_t(65 + i)] = uint8_t(i == 3 ? 255 : i);
  // Bytes 75 to 81 get the values 0xeb to 0xf1, so a codec that dropped or zeroed them would fail
  // the round trip.
  for (int i = 75; i < 82; ++i) b[size_t(i)] = uint8_t(0xa0 + i);
  return b;
}

TEST(DrugRecord, DecodesEveryFieldAtItsOffset) {
  const DrugRecord r = DecodeDrugRecord(HandPlacedDrug());
  EXPECT_EQ(r.NextDrug, 0x1234);
  EXPECT_EQ(r.DrugName, "ZINC OXIDE 20%           ");
  EXPECT_EQ(r.Ndc, 1234567890.0);
  EXPECT_EQ(r.Strength, "20%     ");
  EXPECT_EQ(r.UnitOfMeasure, "GM ");
  EXPECT_EQ(r.UnitCost, 1.5f);
  EXPECT_EQ(r.DrugClass, 'O');
  EXPECT_EQ(r.MaximumRefills, 5);
  EXPECT_EQ(r.QuantityOnHand, 1000000);
  EXPECT_EQ(r.MarkUp, 2.5f);
  EXPECT_EQ(r.Mfg, "PDX");
  EXPECT_EQ(r.MarkUpType, 'F');
  EXPECT_EQ(r.LabelCodes[0], 0);
  EXPECT_EQ(r.LabelCodes[3], 255);
  EXPECT_EQ(r.LabelCodes[9], 9);
}

// Holds only if the decoded record also carries the bytes that the field checks above do not
// cover.
TEST(DrugRecord, UnchangedRecordEncodesToTheSameBytes) {
  const Bytes b = HandPlacedDrug();
  EXPECT_EQ(EncodeDrugRecord(DecodeDrugRecord(b)), b);
}

TEST(DrugRecord, ChangedFieldsAreTheOnlyChangedBytes) {
  const Bytes before = HandPlacedDrug();
  DrugRecord r = DecodeDrugRecord(before);
  r.QuantityOnHand = -2;
  r.UnitCost = 2.0f;  // 0x40000000
  r.MarkUpType = 'A';
  Bytes expected = before;
  // In two's complement -2 is 0xfffffffe, so the lowest byte, 0xfe, comes first.
  expected[53] = 0xfe, expected[54] = 0xff, expected[55] = 0xff, expected[56] = 0xff;
  expected[46] = 0x00, expected[47] = 0x00, expected[48] = 0x00, expected[49] = 0x40;
  expected[64] = 'A';
  EXPECT_EQ(EncodeDrugRecord(r), expected);
}

// The name is filled with blanks to its 25 bytes and the manufacturer text cut to 3. Byte 64
// follows directly, so a fourth letter spilling over would turn its F into D.
TEST(DrugRecord, ShortTextIsPaddedAndLongTextCut) {
  DrugRecord r = DecodeDrugRecord(HandPlacedDrug());
  r.DrugName = "ZINC";
  r.Mfg = "ABCDEF";
  const Bytes b = EncodeDrugRecord(r);
  EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 27), "ZINC                     ");
  EXPECT_EQ(std::string(b.begin() + 61, b.begin() + 64), "ABC");
  EXPECT_EQ(b[64], 'F');
}

}  // namespace
}  // namespace vrd
