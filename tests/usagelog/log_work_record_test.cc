/*
 * Checks the 132-byte work record of the log from three sides. A record laid out by hand is
 * decoded and encoded back, which pins the offsets without help from the encoder; oversized fields
 * show that one column cannot spill into the next; and the bytes the scan puts together straight
 * from a prescription are compared with a record filled field by field and encoded. That last
 * comparison leans on the encoder, so it means little unless the first two tests pass.
 */
#include "usagelog/log_work_record.h"

#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/mask_format.h"
#include "common/prescription_records.h"
#include "common/text.h"

namespace vrd {
namespace {

// The record laid out by hand, field by field at its offset.
TEST(LogWorkRecord, FieldsSitAtTheirOffsets) {
  // Each literal has its field's full width, blanks included, so the offsets add up by themselves:
  // 6 + 2 + 2 + 8 puts the drug name at 18. One blank too few would shift the fields after it.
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

  // Names without their trailing blanks must still encode to the same bytes, because the encoder
  // pads them.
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
  // "DEF" is dropped instead of running on into the units at 54, which were left unset and come
  // out blank.
  EXPECT_EQ(std::string(b.begin() + 54, b.begin() + 59), "     ");
  EXPECT_EQ(std::string(b.begin() + 97, b.end()), std::string(35, 'D'));
}

// The scan builds each record straight from the prescription's bytes; it must give what the
// column rules give through the fields: numbers through their masks (overflow "*" included),
// the date through the date formatter, the doctor trimmed and padded.
TEST(LogWorkRecord, BuiltFromPrescriptionBytesAsFromTheFields) {
  struct Case {
    int32_t rx;
    int16_t authorized, current, units;
    int32_t issued;
    std::string doctor;
  };
  // The values lie on both sides of a column's width: 999999 and -99999 just fill six places,
  // while 1000000 needs seven and -10000 is too wide for the five of the units.
  const Case cases[] = {
      {123, 5, 2, 30, 1231, "WATSON, JOHN"},
      {999999, 99, 99, -10000, 991231, "  LEADING AND TRAILING  "},
      {1000000, 100, -1, -32768, 10101, std::string(35, 'D')},
      {-99999, -10, 0, 32767, 0, ""},
      {-2147483647 - 1, -32768, 32767, 100, -5, " "},
      {2147483647, 12, 3, 0, 1000000, " A B "},
  };
  for (const Case& c : cases) {
    PrescriptionRecord rx;
    rx.RxNumber = c.rx;
    rx.AuthorizedRefills = c.authorized;
    rx.CurrentRefill = c.current;
    rx.UnitsDispensed = c.units;
    rx.IssueDate = c.issued;
    rx.DrugName = "AMOXICILLIN 250MG        ";
    rx.Strength = "250MG   ";
    rx.Mfg = "PFZ";
    rx.PharmacistInitials = "JQP";
    rx.DoctorName = PadRight(c.doctor, 35);
    const Bytes raw = EncodePrescriptionRecord(rx);
    const std::string patient = PadRight("MARY SMITH", 35);
    const std::string issued = DateNumberToText(c.issued);

    LogWorkRecord want;
    want.RxNumberText = Masked("######", c.rx);
    want.AuthorizedRefillsText = Masked("##", c.authorized);
    want.CurrentRefillText = Masked("##", c.current);
    want.IssuedText = issued;
    want.DrugName = rx.DrugName;
    want.Strength = rx.Strength;
    want.Mfg = rx.Mfg;
    want.UnitsText = Masked("#####", c.units);
    want.PharmacistInitials = rx.PharmacistInitials;
    want.PatientName = patient;
    // The doctor is trimmed at both ends before padding, so "  LEADING AND TRAILING  " starts at
    // the column's first place; the drug name is taken as it stands.
    want.DoctorName = PadRight(Trim(rx.DoctorName), 35);

    // Filled with zeros so that a byte neither call below writes stays NUL and shows up as a
    // difference.
    Bytes got(kLogWorkRecordLength, 0);
    PutLogWorkRecordPrescriptionColumns(raw.data(), got.data());
    PutLogWorkRecordPatientName(patient, got.data());
    const Bytes encoded = EncodeLogWorkRecord(want);
    EXPECT_EQ(std::string(got.begin(), got.end()), std::string(encoded.begin(), encoded.end())) << "R/X " << c.rx;
  }
}

}  // namespace
}  // namespace vrd
