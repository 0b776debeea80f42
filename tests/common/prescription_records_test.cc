// The prescription-side codecs against bytes laid by hand at their offsets.
#include "common/prescription_records.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vrd {
namespace {

// Writes from offset at upwards over bytes already in b and does not grow it, so b must have its
// full size beforehand. The offset is passed by value and counts up only in here.
void Lay(Bytes& b, size_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t x : bytes) b[at++] = x;
}
// Lays the characters alone, with no length and no terminator. A text shorter than its field
// therefore has to be padded with blanks by the caller, or the pattern underneath would show
// through in the decoded string.
void LayText(Bytes& b, size_t at, const std::string& text) {
  for (char c : text) b[at++] = uint8_t(c);
}

TEST(PrescriptionRecordCodec, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytesBack) {
  Bytes b(256, 0xEE);                    // unused bytes hold a pattern that must survive
  // Numbers are laid low byte first: 0x39 + 0x30 * 256 = 57 + 12288 = 12345. Bytes 4 to 7 after it
  // keep the pattern.
  Lay(b, 0, {0x39, 0x30, 0x00, 0x00});   // RxNumber 12345
  Lay(b, 8, {0x07, 0x00, 0x00, 0x00});   // NextInChain 7
  Lay(b, 12, {0x2A, 0x00});              // PatientNumber 42
  Lay(b, 14, {0x05, 0x00});              // AuthorizedRefills 5
  // Both bytes 0xFF give -1 only when the field is read as a signed 16-bit number; an unsigned
  // read would give 65535.
  Lay(b, 16, {0xFF, 0xFF});              // CurrentRefill -1
  // 0x000D9565 is 890213. The offset 18 is no multiple of four: fields follow one another without
  // padding, so a plain aligned struct would not match this layout.
  Lay(b, 18, {0x65, 0x95, 0x0D, 0x00});  // IssueDate 890213
  Lay(b, 22, {0x69, 0x00, 0x00, 0x00});  // ExpirationDate 105
  LayText(b, 26, "ASPIRIN                  ");
  Lay(b, 51, {0x1C, 0x01});  // DrugNumber 284
  LayText(b, 53, "325MG   ");
  LayText(b, 61, "TAB");
  // 0x3E200000 as a 32-bit float is 1.25 * 2^-3 = 0.15625. The prices chosen here are exact in
  // binary, which is why the checks below can compare floats for equality.
  Lay(b, 64, {0x00, 0x00, 0x20, 0x3E});  // UnitCost 0.15625
  Lay(b, 68, {0x64, 0x00});              // UnitsDispensed 100
  LayText(b, 70, "F");
  Lay(b, 71, {0x00, 0x00, 0xC0, 0x3F});  // MarkUp 1.5
  Lay(b, 75, {0x00, 0x00, 0x48, 0x41});  // IssuedPrice 12.5
  LayText(b, 79, "MARY JONES                         ");
  Lay(b, 114, {0x03, 0x00});  // DoctorNumber 3
  LayText(b, 116, "RPH");
  // 7 characters and 98 blanks make 105, filling offsets 119 to 223 right up to SigExtension at
  // 224.
  LayText(b, 119, std::string("TAB,PO,") + std::string(98, ' '));
  Lay(b, 224, {0x0B, 0x00, 0x00, 0x00});  // SigExtension 11
  LayText(b, 228, "V");
  // The last field ends at offset 231; bytes 232 to 255 still hold the pattern.
  LayText(b, 229, "BAY");

  const PrescriptionRecord r = DecodePrescriptionRecord(b);
  EXPECT_EQ(r.RxNumber, 12345);
  EXPECT_EQ(r.NextInChain, 7);
  EXPECT_EQ(r.PatientNumber, 42);
  EXPECT_EQ(r.AuthorizedRefills, 5);
  EXPECT_EQ(r.CurrentRefill, -1);
  EXPECT_EQ(r.IssueDate, 890213);
  EXPECT_EQ(r.ExpirationDate, 105);
  // Texts come back at full field width with their trailing blanks, here 25 characters. A decoder
  // that trimmed them would fail here.
  EXPECT_EQ(r.DrugName, "ASPIRIN                  ");
  EXPECT_EQ(r.DrugNumber, 284);
  EXPECT_EQ(r.Strength, "325MG   ");
  EXPECT_EQ(r.UnitOfMeasure, "TAB");
  EXPECT_EQ(r.UnitCost, 0.15625f);
  EXPECT_EQ(r.UnitsDispensed, 100);
  EXPECT_EQ(r.MarkUpType, 'F');
  EXPECT_EQ(r.MarkUp, 1.5f);
  EXPECT_EQ(r.IssuedPrice, 12.5f);
  EXPECT_EQ(r.DoctorName, "MARY JONES                         ");
  EXPECT_EQ(r.DoctorNumber, 3);
  EXPECT_EQ(r.PharmacistInitials, "RPH");
  EXPECT_EQ(r.Sig.size(), 105u);
  EXPECT_EQ(r.Sig.substr(0, 8), "TAB,PO, ");
  EXPECT_EQ(r.SigExtension, 11);
  EXPECT_EQ(r.Status, 'V');
  EXPECT_EQ(r.Mfg, "BAY");
  // Only r is handed to the encoder, so the record itself must carry the bytes that belong to no
  // field; otherwise the 0xEE pattern could not come back.
  EXPECT_EQ(EncodePrescriptionRecord(r), b);

  PrescriptionRecord changed = r;
  // -5 is 0xFFFFFFFB, stored as FB FF FF FF. Changing one field must alter its own four bytes and
  // leave the other 252 as they were.
  changed.RxNumber = -5;
  const Bytes out = EncodePrescriptionRecord(changed);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0xFB, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(out.begin() + 4, out.end()), Bytes(b.begin() + 4, b.end()));
}

TEST(PrescriptionHeaderCodec, NextFreeRecordSitsAtOffset248) {
  Bytes b(256, 0x11);
  // 0x2710 is 10000. The rest of the header holds 0x11, so the round trip also proves that bytes
  // outside this field are kept.
  Lay(b, 248, {0x10, 0x27, 0x00, 0x00});
  const PrescriptionHeader h = DecodePrescriptionHeader(b);
  EXPECT_EQ(h.NextFreeRecord, 10000);
  EXPECT_EQ(EncodePrescriptionHeader(h), b);
}

TEST(SmallRecordCodecs, FieldsAtTheirOffsets) {
  Bytes rx(4, 0);
  // Two different non-zero bytes pin the byte order: 0x02 + 0x01 * 256 = 258, while the reverse
  // order would give 513 for the same pair.
  Lay(rx, 0, {0x02, 0x01, 0x00, 0x00});
  EXPECT_EQ(DecodeRxIndexRecord(rx).FirstInChain, 258);
  EXPECT_EQ(EncodeRxIndexRecord(DecodeRxIndexRecord(rx)), rx);

  // The number starts at offset 2. The two bytes before it are not part of it, yet must return
  // unchanged from the encoder.
  Bytes pi = {0xAA, 0xBB, 0x09, 0x00};
  EXPECT_EQ(DecodePatientIndexRecord(pi).PatientRecordNumber, 9);
  EXPECT_EQ(EncodePatientIndexRecord(DecodePatientIndexRecord(pi)), pi);

  // The fields checked cover offsets 2 to 38. The 0x55 bytes around them have to survive the round
  // trip.
  Bytes pat(256, 0x55);
  Lay(pat, 2, {0x2A, 0x00});
  LayText(pat, 4, "DOE                 ");
  LayText(pat, 24, "JANE           ");
  const PatientRecord p = DecodePatientRecord(pat);
  EXPECT_EQ(p.PatientNumber, 42);
  EXPECT_EQ(p.LastName, "DOE                 ");
  EXPECT_EQ(p.FirstName, "JANE           ");
  EXPECT_EQ(EncodePatientRecord(p), pat);

  // The six texts lie end to end from offset 2 to 119, so a wrong width in one would shift those
  // after it. Bytes 0, 1 and 120 to 127 keep 0x77.
  Bytes doc(128, 0x77);
  LayText(doc, 2, "SMITH               ");
  LayText(doc, 22, "JOHN           ");
  LayText(doc, 37, "1 MAIN STREET                 ");
  LayText(doc, 67, "SPRINGFIELD                   ");
  LayText(doc, 97, "(555) 123-4567");
  LayText(doc, 111, "AB1234567");
  const DoctorRecord d = DecodeDoctorRecord(doc);
  EXPECT_EQ(d.LastName, "SMITH               ");
  EXPECT_EQ(d.FirstName, "JOHN           ");
  EXPECT_EQ(d.AddressLine1, "1 MAIN STREET                 ");
  EXPECT_EQ(d.AddressLine2, "SPRINGFIELD                   ");
  EXPECT_EQ(d.Telephone, "(555) 123-4567");
  EXPECT_EQ(d.RegistrationNumber, "AB1234567");
  EXPECT_EQ(EncodeDoctorRecord(d), doc);

  // 4 + 2 + 20 + 2 = 28 bytes, so the fields fill the record with none left over. The two lengths
  // laid count the text without its padding: 3 for TAB and 15 for TAKE ONE TABLET.
  Bytes sd(28, 0);
  LayText(sd, 0, "TAB ");
  Lay(sd, 4, {0x03, 0x00});
  LayText(sd, 6, "TAKE ONE TABLET     ");
  Lay(sd, 26, {0x0F, 0x00});
  const SigDescRecord s = DecodeSigDescRecord(sd);
  EXPECT_EQ(s.Abbreviation, "TAB ");
  EXPECT_EQ(s.AbbreviationLength, 3);
  EXPECT_EQ(s.Expansion, "TAKE ONE TABLET     ");
  EXPECT_EQ(s.ExpansionLength, 15);
  EXPECT_EQ(EncodeSigDescRecord(s), sd);

  // A four-byte link and 28 characters of text fill the 32 bytes exactly.
  Bytes se(32, 0);
  Lay(se, 0, {0x04, 0x00, 0x00, 0x00});
  LayText(se, 4, "WITH FOOD AND WATER         ");
  const SigExtRecord e = DecodeSigExtRecord(se);
  EXPECT_EQ(e.NextExtension, 4);
  EXPECT_EQ(e.SigText, "WITH FOOD AND WATER         ");
  EXPECT_EQ(EncodeSigExtRecord(e), se);
}

TEST(LabelLayoutCodec, EveryPlaceAtItsOffset) {
  // Each int16 of the 234 used bytes holds its own offset, so a field read from the wrong
  // place shows at once; bytes 234 on are not used and must come back as they were.
  Bytes b(256, 0xCD);
  // The last offset written is 232, which still fits one byte, so the high byte can stay zero and
  // the value read equals the offset.
  for (size_t at = 0; at < 234; at += 2) Lay(b, at, {uint8_t(at), 0x00});
  const LabelLayout l = DecodeLabelLayout(b);
  // A place is three int16 values in a row, six bytes in all: place(4) expects 4, 6 and 8, and the
  // next place starts at 10.
  auto place = [](int at) { return LabelPlace{int16_t(at), int16_t(at + 2), int16_t(at + 4)}; };
  EXPECT_EQ(l.LinesPerLabel, 0);
  EXPECT_EQ(l.LabelWidth, 2);
  EXPECT_EQ(l.RxNumber[0], place(4));
  EXPECT_EQ(l.AuthorizedRefills, place(10));
  EXPECT_EQ(l.CurrentRefill, place(16));
  EXPECT_EQ(l.PatientName[0], place(22));
  EXPECT_EQ(l.DoctorName[0], place(28));
  EXPECT_EQ(l.DrugName[0], place(34));
  EXPECT_EQ(l.Strength[0], place(40));
  EXPECT_EQ(l.Price[0], place(46));
  EXPECT_EQ(l.Quantity[0], place(52));
  EXPECT_EQ(l.SigFirstLine, 58);
  EXPECT_EQ(l.SigColumn, 60);
  EXPECT_EQ(l.SigWidth, 62);
  EXPECT_EQ(l.SigLineCount, 64);
  EXPECT_EQ(l.IssueDate[0], place(66));
  EXPECT_EQ(l.PharmacistInitials[0], place(72));
  EXPECT_EQ(l.RefillsRemaining, place(78));
  EXPECT_EQ(l.RegistrationNumber, place(84));
  EXPECT_EQ(l.AddressLine1, place(90));
  EXPECT_EQ(l.Mfg[0], place(96));
  EXPECT_EQ(l.Mfg[1], place(102));
  EXPECT_EQ(l.Mfg[2], place(108));
  // The second and third places of a repeated field do not follow the first: RxNumber[0] is at 4,
  // but RxNumber[1] and [2] are at 114 and 120. A codec looping over the array with one fixed step
  // would read the wrong places.
  EXPECT_EQ(l.RxNumber[1], place(114));
  EXPECT_EQ(l.RxNumber[2], place(120));
  EXPECT_EQ(l.PatientName[1], place(126));
  EXPECT_EQ(l.PatientName[2], place(132));
  EXPECT_EQ(l.DrugName[1], place(138));
  EXPECT_EQ(l.DrugName[2], place(144));
  EXPECT_EQ(l.Strength[1], place(150));
  EXPECT_EQ(l.Strength[2], place(156));
  EXPECT_EQ(l.Price[1], place(162));
  EXPECT_EQ(l.Price[2], place(168));
  EXPECT_EQ(l.Quantity[1], place(174));
  EXPECT_EQ(l.Quantity[2], place(180));
  EXPECT_EQ(l.IssueDate[1], place(186));
  EXPECT_EQ(l.IssueDate[2], place(192));
  EXPECT_EQ(l.PharmacistInitials[1], place(198));
  EXPECT_EQ(l.PharmacistInitials[2], place(204));
  EXPECT_EQ(l.DoctorName[1], place(210));
  EXPECT_EQ(l.DoctorName[2], place(216));
  EXPECT_EQ(l.Telephone, place(222));
  EXPECT_EQ(l.LabelCodes, place(228));
  EXPECT_EQ(EncodeLabelLayout(l), b);
}

}  // namespace
}  // namespace vrd
