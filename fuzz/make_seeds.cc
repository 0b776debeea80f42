// Writes the fuzzers' seed inputs: one small, valid case of each input form, so that the
// fuzzers start from records and chains the suite really reads. Usage: make_seeds FOLDER
// (a subfolder per fuzzer is made there).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/drug_record.h"
#include "common/line_hash.h"
#include "common/parameter_record.h"
#include "common/prescription_records.h"
#include "tools/dataset/prescription_files_builder.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd::fuzz {
namespace {

// Stands between the pieces of a seed and must equal the marker SplitInput cuts at. A piece that
// held these four bytes itself would be cut there, and the pieces after it would shift by one.
const std::string kMarker = "\xff\xfe\xfd\xfc";

// Built from iterators, so zero bytes inside a record survive.
std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Makes the fuzzer's subfolder on first use and replaces a seed of the same name. Binary mode
// keeps line ends and control bytes as given.
void Put(const std::filesystem::path& folder, const std::string& fuzzer, const std::string& name,
         const std::string& bytes) {
  std::filesystem::create_directories(folder / fuzzer);
  std::ofstream(folder / fuzzer / name, std::ios::binary) << bytes;
}

std::string Le32(int32_t v) {
  Bytes b(4);
  PutInt32(b, 0, v);
  return Str(b);
}

std::string Le16(int16_t v) {
  Bytes b(2);
  PutInt16(b, 0, v);
  return Str(b);
}

// Shared by the codec, chain and label seeds. RxSeeds builds its files around these values: number
// 12345 picks the bucket, patient 1 the index entry, and extension 1 the start of the directions
// chain. A change here must be carried over there.
PrescriptionRecord Prescription() {
  PrescriptionRecord rx;
  rx.RxNumber = 12345;
  rx.PatientNumber = 1;
  rx.AuthorizedRefills = 2;
  rx.CurrentRefill = 1;
  rx.IssueDate = 261222;
  rx.DrugName = "AMOXICILLIN              ";
  rx.Strength = "500MG   ";
  rx.UnitOfMeasure = "CAP";
  rx.UnitsDispensed = 30;
  rx.DoctorName = "JOHN SMITH";
  rx.PharmacistInitials = "ABC";
  // Terms are separated by commas, and the last term ends with one too.
  rx.Sig = "1,CAP,PO,TID,";
  rx.SigExtension = 1;
  return rx;
}

// The first byte of a seed picks the codec in record_codecs. The escapes are octal: '\10' is 8
// (SigDescRecord), '\12' is 10 (LabelLayout) and '\13' is 11, which reaches the default case.
void CodecSeeds(const std::filesystem::path& out) {
  const std::string f = "record_codecs";
  // A one-character string is built because the literal "\0" would convert to an empty string and
  // lose the selector.
  Put(out, f, "parameters", std::string(1, '\0') + Str(EncodeParameterRecord(NewParameterRecord({2026, 12, 22}))));
  DrugRecord drug;
  drug.DrugName = "ASPIRIN";
  drug.QuantityOnHand = 100;
  drug.UnitCost = 0.05f;
  Put(out, f, "drug", std::string(1, '\1') + Str(EncodeDrugRecord(drug)));
  Put(out, f, "rxindex", std::string(1, '\2') + Le32(2));
  Put(out, f, "presheader", std::string(1, '\3') + Str(EncodePrescriptionHeader(PrescriptionHeader{})));
  Put(out, f, "prescription", std::string(1, '\4') + Str(EncodePrescriptionRecord(Prescription())));
  Put(out, f, "patindex", std::string(1, '\5') + Le32(1));
  Put(out, f, "doctor", std::string(1, '\7') + std::string(20, 'S') + std::string(108, ' '));
  // 4 + 2 + 20 + 2 = 28 bytes. Each number is the length of the text before it without its
  // padding: 3 for TAB, 6 for TABLET.
  Put(out, f, "sigdesc", std::string(1, '\10') + "TAB " + Le16(3) + "TABLET              " + Le16(6));
  Put(out, f, "sigext", std::string(1, '\11') + Le32(0) + std::string(28, 'D'));
  Put(out, f, "layout", std::string(1, '\12') + Str(EncodeLabelLayout(dataset::SampleLabelLayout())));
  // The default case also uses these 132 bytes as the over-long text for LongTexts, so they exceed
  // the 25 characters of a drug name.
  Put(out, f, "work", std::string(1, '\13') + std::string(132, 'W'));
}

void DrugSeeds(const std::filesystem::path& out) {
  std::vector<dataset::DrugSpec> drugs;
  // The names include a pair where one begins with the other (ASPIRIN, ASPIRIN EC) and two with
  // punctuation as second character.
  for (const char* name : {"ACETAMINOPHEN", "ASPIRIN", "ASPIRIN EC", "A-HYDROCORT", "B'VITAMIN", "BACLOFEN", "ZINC"}) {
    dataset::DrugSpec d;
    d.name = name;
    d.quantity = 10;
    drugs.push_back(d);
  }
  const std::string file = dataset::BuildDrugFile(drugs);
  // The text before the marker differs, the drug file stays the same: "AS" begins two names, "A-"
  // one, and "ZINC" is the last name in full.
  Put(out, "drug_walk", "as", "AS" + kMarker + file);
  Put(out, "drug_walk", "a-", "A-" + kMarker + file);
  Put(out, "drug_walk", "zi", "ZINC" + kMarker + file);
}

// The pieces must follow the order rx_chains reads: number, RXINDEX.DAT, PRESFILE.DAT, SIGEXT.DAT,
// PATINDEX.DAT, PATIENTS.DAT.
void RxSeeds(const std::filesystem::path& out) {
  std::string rxIndex(kRxIndexRecordLength * kRxBucketCount, '\0');
  const std::string head = Le32(2);
  // Buckets count from 1, so bucket 46 starts 45 records in. Four bytes replace four, which keeps
  // the index at its full length. The value 2 is the prescription's record number, as the header
  // takes record 1.
  rxIndex.replace(size_t(45) * kRxIndexRecordLength, 4, head);  // bucket 46 holds 12345
  PrescriptionHeader header;
  // The header is record 1 and the prescription record 2, so 3 is the next one.
  header.NextFreeRecord = 3;
  const std::string presFile = Str(EncodePrescriptionHeader(header)) + Str(EncodePrescriptionRecord(Prescription()));
  SigExtRecord one, two;
  // Links to the second record, so that the walk follows a chain and not just a single
  // continuation.
  one.NextExtension = 2;
  one.SigText = "WITH FOOD AND A FULL GLASS ";
  two.SigText = "OF WATER";
  const std::string sigExt = Str(EncodeSigExtRecord(one)) + Str(EncodeSigExtRecord(two));
  PatientIndexRecord index;
  index.PatientRecordNumber = 1;
  PatientRecord patient;
  // Must equal the prescription's PatientNumber, which the fuzzer compares when the check is
  // kRequired.
  patient.PatientNumber = 1;
  patient.LastName = "DOE";
  const std::string seed = Le32(12345) + kMarker + rxIndex + kMarker + presFile + kMarker + sigExt + kMarker +
                           Str(EncodePatientIndexRecord(index)) + kMarker + Str(EncodePatientRecord(patient));
  Put(out, "rx_chains", "chain", seed);
}

// A whole small set for the checker, in its order: DRUGS.DAT, RXINDEX.DAT, PRESFILE.DAT,
// PATINDEX.DAT, PATIENTS.DAT, DOCTORS.DAT, SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT, SETTINGS.DAT.
void DataCheckSeeds(const std::filesystem::path& out) {
  dataset::DataFiles files = dataset::SmallRxDataSet().Build();
  std::vector<dataset::DrugSpec> drugs(4);
  drugs[0].name = "AMOXICILLIN 250MG";
  drugs[1].name = "AMOXICILLIN 500MG";
  drugs[2].name = "A-HYDROCORT";
  drugs[3].name = "ZOLPIDEM 5MG";
  // Takes the place of any drug file in the small set.
  files["DRUGS.DAT"] = dataset::BuildDrugFile(drugs);
  files["SETTINGS.DAT"] = Str(EncodeParameterRecord(NewParameterRecord({2026, 12, 24})));
  std::string seed;
  // The pieces carry no names, so this order alone tells the checker which file is which.
  for (const char* name : {"DRUGS.DAT", "RXINDEX.DAT", "PRESFILE.DAT", "PATINDEX.DAT", "PATIENTS.DAT", "DOCTORS.DAT",
                           "SIGDESC.DAT", "SIGEXT.DAT", "LABEL.DAT", "SETTINGS.DAT"})
    seed += (seed.empty() ? "" : kMarker) + files[name];
  Put(out, "data_check", "set", seed);
}

// A journal of two chained lines (a count and a line cut short) and the drug file it speaks of.
void JournalSeeds(const std::filesystem::path& out) {
  const std::string first =
      "{\"time\":\"2026-12-22T10:15:00+01:00\",\"user\":\"anna\",\"tty\":\"/dev/pts/3\",\"host\":\"p1\","
      "\"program\":\"STOCKER\",\"pid\":42,\"kind\":\"stock.save\",\"drug\":28,\"name\":\"AMOXICILLIN\","
      "\"actions\":[{\"action\":\"count\",\"quantity\":5}],\"before\":{\"on_hand\":1,\"unit_cost\":0.5},"
      "\"after\":{\"on_hand\":5,\"unit_cost\":0.1},\"prev\":\"" + kNoLineBefore + "\"}";
  // Its "prev" is computed from the first line without its line end, so the chain still holds when
  // the first line is edited.
  const std::string second =
      "{\"time\":\"2026-12-22T10:16:00+01:00\",\"user\":\"ben\",\"tty\":\"\",\"host\":\"p1\","
      "\"program\":\"DISPLOG\",\"pid\":43,\"kind\":\"log.print\",\"drugs\":[{\"drug\":28,\"name\":\"A\u001b\","
      "\"found\":1}],\"from\":\"01-01-89\",\"to\":\"12-22-26\",\"listed\":1,\"printed\":true,\"prev\":\"" +
      LineHash(first) + "\"}";
  // Name, quantity and cost agree with the "after" values of the first journal line: 5 on hand at
  // 0.1.
  std::vector<dataset::DrugSpec> drugs(1);
  drugs[0].name = "AMOXICILLIN";
  drugs[0].quantity = 5;
  drugs[0].cost = 0.1f;
  // The third line breaks off inside its time and has no line end.
  Put(out, "journal_audit", "journal",
      first + "\n" + second + "\n{\"time\":\"2026" + kMarker + dataset::BuildDrugFile(drugs));
}

void EditSeeds(const std::filesystem::path& out) {
  // Puts a zero byte before each character, so "hello" becomes ten bytes.
  auto keys = [](const std::string& plain) {
    std::string k;
    for (char c : plain) k += std::string(1, '\0') + c;
    return k;
  };
  const std::string ext = std::string("\1") + char(75) + "\1" + char(82) + "\1" + char(83) + "\1" + char(77);
  // The length 5 is given because the first byte is zero, where a plain literal would end.
  Put(out, "edit_field", "text", std::string("\0\x05\x0a\x14\x03", 5) + "ABC" + keys("hello") + ext + keys("\r"));
  Put(out, "edit_field", "number", std::string("\x01\x08\x14\x07\x00", 5) + keys("12-") + ext + keys("\x1b"));
  Put(out, "edit_field", "yesno", std::string("\x03\x0c\x22\x01\x01", 5) + "N" + keys("y\r"));
}

void TextSeeds(const std::filesystem::path& out) {
  Put(out, "format_mask", "fraction", "###.##" + kMarker + "3.5");
  Put(out, "format_mask", "nopoint", "##" + kMarker + "12.5");
  Put(out, "format_mask", "minus", "######" + kMarker + "- 5");
  const std::string table =
      "TAB " + Le16(3) + "TABLET              " + Le16(6) + "PO  " + Le16(2) + "BY MOUTH            " + Le16(8);
  // Width 30 and 4 lines, then two 28-byte table records. The directions mix terms from the table,
  // terms outside it ("1", "DAILY") and an empty one.
  Put(out, "sig_text", "directions", Le16(30) + "\4" + table + kMarker + "1,TAB,PO,,DAILY,");
  // Width 5 and 3 lines, with MORNING wider than the window.
  Put(out, "sig_text", "narrow", Le16(5) + "\3" + table + kMarker + "TAKE,ONE,TAB,EVERY,MORNING,");
}

void LabelSeeds(const std::filesystem::path& out) {
  PatientRecord patient;
  patient.LastName = "DOE                 ";
  patient.FirstName = "JANE           ";
  DoctorRecord doctor;
  doctor.LastName = "SMITH               ";
  // Eleven bytes come first: options 1 (bit 0 set, so AlphaRefill is 'Y') and ten label codes 5,
  // 0, 12 and seven zeros. The date fills offsets 11 to 18, and the direction lines start at 19.
  // The fuzzer reads by these offsets, so the lengths must not change.
  const std::string rest = std::string("\1\5\0\14\0\0\0\0\0\0\0", 11) + "12-22-26" + "1 TABLET BY MOUTH\nDAILY\n";
  Put(out, "label_lines", "label",
      Str(EncodeLabelLayout(dataset::SampleLabelLayout())) + kMarker + Str(EncodePrescriptionRecord(Prescription())) +
          kMarker + Str(EncodePatientRecord(patient)) + kMarker + Str(EncodeDoctorRecord(doctor)) + kMarker + rest);
}

// Streams as the suite prints them, and one from elsewhere with a page length, bold print and
// bit images.
void PrinterStreamSeeds(const std::filesystem::path& out) {
  // The fuzzer turns these four bytes into a sheet of 1 + 102 * 8 = 817 by 1 + 148 * 16 = 2369, 0
  // lines per page and pieces of 1 + 16 = 17 bytes.
  const std::string letter("\x66\x94\x00\x10", 4);
  Put(out, "printer_stream", "label",
      letter + std::string("\0\x1b\x0f\r\n", 5) + " 12345   12-22-26  DOE, JANE\r\nAMOXICILLIN\r\n\x12\r\n");
  Put(out, "printer_stream", "log", letter + std::string("\0", 1) + std::string(32, ' ') + "DRUG USAGE LOG\r\n \r\n");
  // A sheet of 209 by 161, 5 lines per page and pieces of 4 bytes, so commands get cut between two
  // feeds. The literal is split after "\x1b" because a following C, E, F or 0 would be read as
  // more hex digits.
  Put(out, "printer_stream", "other",
      std::string("\x1a\x0a\x05\x03", 4) + std::string("\x1b@\x1b"
                                                       "C\0\x01\x1b"
                                                       "EBOLD\x1b"
                                                       "F\x1b"
                                                       "0A\nB\x1b*\x01\x02\x00xyzw\fC",
                                                       31));
}

}  // namespace
}  // namespace vrd::fuzz

// The groups share no state and write to different subfolders, so their order is free. A folder
// that cannot be made ends the run with an exception from create_directories.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  vrd::fuzz::CodecSeeds(out);
  vrd::fuzz::DrugSeeds(out);
  vrd::fuzz::RxSeeds(out);
  vrd::fuzz::DataCheckSeeds(out);
  vrd::fuzz::JournalSeeds(out);
  vrd::fuzz::EditSeeds(out);
  vrd::fuzz::TextSeeds(out);
  vrd::fuzz::LabelSeeds(out);
  vrd::fuzz::PrinterStreamSeeds(out);
  return 0;
}
