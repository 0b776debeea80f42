#include "usagelog/log_work_record.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

// The record laid out by hand, field by field at its offset.
TEST(LogWorkRecord, FieldsSitAtTheirOffsets) {
  std::string bytes;
  bytes += "   123";                               // 0: RxNumberText
  bytes += " 5";                                   // 6: AuthorizedRefillsText
  bytes += " 2";                                   // 8: CurrentRefillText
  bytes += "01-31-00";                             // 10: IssuedText
  bytes += "AMOXICILLIN              ";            // 18: DrugName
  bytes += "250MG   ";                             // 43: Strength
  bytes += "PFZ";                                  // 51: Mfg
  bytes += "   30";                                // 54: UnitsText
  bytes += "JQP";                                  // 59: PharmacistInitials
  bytes += "MARY SMITH                         ";  // 62: PatientName
  bytes += "JOHN WATSON                        ";  // 97: DoctorName
  ASSERT_EQ(bytes.size(), kLogWorkRecordLength);
  const Bytes raw(bytes.begin(), bytes.end());

  LogWorkRecord r = DecodeLogWorkRecord(raw);
  EXPECT_EQ(r.RxNumberText, "   123");
  EXPECT_EQ(r.AuthorizedRefillsText, " 5");
  EXPECT_EQ(r.CurrentRefillText, " 2");
  EXPECT_EQ(r.IssuedText, "01-31-00");
  EXPECT_EQ(r.DrugName, "AMOXICILLIN              ");
  EXPECT_EQ(r.Strength, "250MG   ");
  EXPECT_EQ(r.Mfg, "PFZ");
  EXPECT_EQ(r.UnitsText, "   30");
  EXPECT_EQ(r.PharmacistInitials, "JQP");
  EXPECT_EQ(r.PatientName, "MARY SMITH                         ");
  EXPECT_EQ(r.DoctorName, "JOHN WATSON                        ");

  LogWorkRecord shortFields = r;
  shortFields.DrugName = "AMOXICILLIN";
  shortFields.PatientName = "MARY SMITH";
  shortFields.DoctorName = "JOHN WATSON";
  EXPECT_EQ(EncodeLogWorkRecord(shortFields), raw);
}

TEST(LogWorkRecord, LongFieldsAreCut) {
  LogWorkRecord r;
  r.Mfg = "ABCDEF";
  r.DoctorName = std::string(40, 'D');
  const Bytes b = EncodeLogWorkRecord(r);
  ASSERT_EQ(b.size(), kLogWorkRecordLength);
  EXPECT_EQ(std::string(b.begin() + 51, b.begin() + 54), "ABC");
  EXPECT_EQ(std::string(b.begin() + 54, b.begin() + 59), "     ");
  EXPECT_EQ(std::string(b.begin() + 97, b.end()), std::string(35, 'D'));
}

}  // namespace
}  // namespace vrd
